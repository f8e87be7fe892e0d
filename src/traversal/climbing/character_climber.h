#pragma once

#include "traversal/climbing/swing_climber.h"

namespace kits {
class Character;
class CharacterInput;
}  // namespace kits

/// Whoever wants to know whether the `vFreeClimb` of the scene is on a wall. It sets `current` when it is created.
class ClimbWatcher {
public:
    static inline Ref<ClimbWatcher> current;

    virtual ~ClimbWatcher() = default;
    /// True each frame in which the hero can move on a wall, false when he leaves it.
    virtual void Chk_Climb(bool climbing) = 0;
};

/// The climber of a hero who walks by `kits::Character` and `kits::CharacterInput`.
class vFreeClimb : public SwingClimber {
public:
    void chk(bool climbing) override;
    bool CheckClimbCondictions() override;
    void StaminaConsumption() override;

private:
    void onCreate() override;
    void onLateFrame() override;

    void ClimbJump() override;
    Rig rig() const override;
    const Messages& messages() const override;
    const char* logPrefix() const override { return ""; }
    Vec2 readStick() override;
    float grabPush() const override;
    bool isGrounded() const override;
    bool isWalking() const override;
    void takeControl() override;
    void returnControl(bool wasHanging) override;
    void setWalking(bool walking);

    Ref<kits::CharacterInput> control_;
    Ref<kits::Character> character_;
    Rig parts_;
    DESCRIBED(vFreeClimb);
};
