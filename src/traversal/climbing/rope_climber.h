#pragma once

#include "traversal/climbing/swing_climber.h"

class ThirdPersonUserControlnew;
class TPC_RopeHandler;

/// The climber that works while the `TPC_RopeHandler` of its object is in its rope climb. The layer "Ground" is its
/// ground.
class vFreeClimb_SA : public SwingClimber {
public:
    Ref<TPC_RopeHandler> TP_Cha;
    Ref<ThirdPersonUserControlnew> TP_Con;
    float hori = 0;
    float vert = 0;

    void chk(bool climbing) override;
    void TP_Cha_Con(bool enabled);
    bool CheckClimbCondictions() override;
    /// Also during the rope pull, the rope climb and the zip, which end on this climber.
    bool isEngaged() const override;

private:
    void onCreate() override;

    void ApplyClimbMovement() override;
    void ApplyRootMotion() override;
    void ClimbMovement() override;
    Rig rig() const override;
    const Messages& messages() const override;
    const char* logPrefix() const override { return "_C_ "; }
    Vec2 readStick() override;
    float grabPush() const override;
    bool isGrounded() const override;
    bool isWalking() const override;
    void takeControl() override;
    void returnControl(bool wasHanging) override;
    void tellBuilding(bool onBuilding) const;

    LayerMask ground_;
    // Lines of states that are looked at every frame.
    logging::ChangeLine processingLine_;
    logging::ChangeLine movingLine_;
    logging::ChangeLine movementLine_;
    std::optional<bool> markedAs_;  ///< What `chk` last marked.
    DESCRIBED(vFreeClimb_SA);
};
