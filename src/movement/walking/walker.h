#pragma once

#include "platform/animation/listeners.h"
#include "platform/core/component.h"

namespace physics {
class Body;
class CapsuleCollider;
}  // namespace physics

/// What the walking characters share: a capsule body that turns toward a wished direction, is carried by its clips'
/// root motion, jumps and crouches. The graph needs the state "Grounded", the floats "Forward", "Turn", "Jump" and
/// "JumpLeg" and the bools "OnGround" and "Crouch".
class Walker : public Component, public anim::RootMotionListener {
public:
    float m_MovingTurnSpeed = 360;  ///< Degrees a second for each radian still to turn.
    float m_StationaryTurnSpeed = 180;
    float m_GravityMultiplier = 2;
    float m_RunCycleLegOffset = 0.2f;  ///< The phase of the run at which the other leg leads.
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;
    float m_TurnAmount = 0;  ///< Radians.
    float m_ForwardAmount = 0;
    Vec3 m_GroundNormal;
    float m_CapsuleHeight = 0;  ///< When standing.
    Vec3 m_CapsuleCenter;
    bool m_Crouching = false;
    Ref<physics::Body> m_Rigidbody;
    Ref<anim::Animator> m_Animator;
    Ref<physics::CapsuleCollider> m_Capsule;

    /// One step of movement along `move`, a world direction whose length (up to 1) is the share of full speed.
    void Move(Vec3 move, bool crouch, bool jump);
    bool grounded() const { return isGrounded(); }

protected:
    /// Takes the body, animator and capsule of its object, notes the standing size and stops the body tipping over.
    void takeParts();

    virtual bool isGrounded() const = 0;
    /// The ground ray's present length, which is cut short while the body rises.
    virtual float& groundRayLength() = 0;
    virtual float fullGroundRayLength() const = 0;
    /// The ground ray was cast.
    virtual void onGroundChecked(bool hit) = 0;
    /// A jump was asked for and is allowed.
    virtual void takeOff() = 0;
    /// The animator got this step's values; `speed` is the length of the move.
    virtual void onAnimated(float /*speed*/) {}

private:
    void onRootMotion() override;

    void CheckGroundStatus();
    void ApplyExtraTurnRotation();
    void HandleGroundedMovement(bool crouch, bool jump);
    void HandleAirborneMovement();
    void ScaleCapsuleForCrouching(bool crouch);
    void UpdateAnimator(Vec3 move);
    bool hasHeadroom() const;
    void resizeCapsule(float share);

    DESCRIBED(Walker);
};

/// The world direction that a stick asks for as seen from `camera`, or along the world's axes without one.
Vec3 stickToWorld(float horizontal, float vertical, const Ref<Object>& camera);
