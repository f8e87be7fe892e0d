#pragma once

#include "platform/core/component.h"

/// Walks a body by the stick as a camera sees it, and tells its animator.
class MechMovementController : public Component {
public:
    Ref<Object> m_Cam;
    float m_MovingTurnSpeed = 360;
    float m_StationaryTurnSpeed = 180;
    float m_JumpPower = 12;
    float m_AnimSpeedMultiplier = 1;
    float walkSpeed = 10;
    float m_GroundCheckDistance = 0.1f;
    bool m_IsGrounded = true;
    float m_TurnAmount = 0;  ///< Radians.
    float m_ForwardAmount = 0;
    Vec3 m_CamForward;
    Vec3 m_Move;
    bool m_Jump = false;  ///< A jump waits for the next physics step.

    void Move(Vec3 move, bool crouch, bool jump);

private:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    /// On its feet again once it comes down within `m_GroundCheckDistance` of the ground.
    void checkGround();
    void takeOff();
    void animate(bool moving);

    DESCRIBED(MechMovementController);
};
