#pragma once

#include "traversal/climbing/climber.h"

class ThirdPersonInput_KRV;

/// The open-world hero's climber. It keeps the "on a building" flag, and leaves the end of a climb-up to the rope
/// thrower's timer.
class vFreeClimb_KRV : public Climber {
public:
    static inline Ref<vFreeClimb_KRV> Instance;

    vFreeClimb_KRV();

    Ref<ThirdPersonInput_KRV> TP_Input;
    float hori = 0;
    float Verti = 0;
    float groundValue = -0.769f;  ///< The height at which a climb ends.
    bool ClimbWithRope = false;

    /// The rope has arrived: takes hold if it can, else has the thrower give control back.
    void EnterCustom();
    /// Writes the "on a building" flag.
    void Btn_Check(bool onBuilding);
    bool CheckClimbCondictions() override;

private:
    void onCreate() override;
    void onPhysicsStep() override;

    void ApplyClimbMovement() override;
    void ApplyClimbJump() override;
    Rig rig() const override;
    const Messages& messages() const override;
    Vec2 readStick() override { return {hori, Verti}; }
    float grabPush() const override { return input.z; }
    float reach() const override { return 1; }
    bool isGrounded() const override;
    bool isWalking() const override;
    bool isPulled() const override;
    void takeControl() override;
    void returnControl(bool wasHanging) override;
    std::optional<float> exitDistance(bool leaning) override;
    void onClimbUpAsked() override;

    DESCRIBED(vFreeClimb_KRV);
};
