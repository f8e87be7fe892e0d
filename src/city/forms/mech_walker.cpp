/*
 * Turns stick and jump input into movement, turning and animation of a body. Frames only note a
 * jump press; each physics step checks the ground, moves the object as the camera faces, then has
 * `Move` turn it, take off if asked and pass the results to the animator.
 */
#include "city/forms/mech_walker.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"

namespace {
constexpr float kDamping = 0.1f;
constexpr float kAirborneCheckDistance = 0.1f;
constexpr std::string_view kJumpButton = "Jump";
constexpr float kFeetClearance = 0.1f;  ///< Above the feet, where the ground check starts.
}  // namespace

COMPONENT(MechMovementController, Component) {
    FIELDS(m_Cam, m_MovingTurnSpeed, m_StationaryTurnSpeed, m_JumpPower, m_AnimSpeedMultiplier, walkSpeed,
           m_GroundCheckDistance, m_IsGrounded, m_TurnAmount, m_ForwardAmount, m_CamForward, m_Move, m_Jump);
    OPERATIONS(Move);
}

// Physics may not topple or spin the body; `Move` alone turns it here.
void MechMovementController::onStart() { sibling<physics::Body>()->frozenRotation = physics::Axes::All; }

void MechMovementController::onFrame() {
    // A press shows in one frame, which may have no physics step, so it is kept until a step takes
    // it and clears it.
    if (input::buttonPressed(kJumpButton)) m_Jump = true;
}

void MechMovementController::onPhysicsStep() {
    checkGround();
    // Flattened and normalised, so a camera that looks down does not slow the walk.
    m_CamForward = m_Cam ? math::normalized(math::flat(m_Cam->forward())) : math::kForward;
    const Vec3 right = m_Cam ? m_Cam->right() : math::kRight;
    m_Move = m_CamForward * input::axis("Vertical") + right * input::axis("Horizontal");
    object().moveBy(m_Move * timing::delta() * walkSpeed);
    Move(m_Move, false, std::exchange(m_Jump, false));
}

void MechMovementController::Move(Vec3 move, bool crouch, bool jump) {
    const Vec3 local = math::flat(object().directionToLocal(math::clampLength(move, 1)));
    // The angle from straight ahead: a local move of (0, 1) gives 0 and (1, 0) gives about 1.57.
    // No move counts as no turn.
    m_TurnAmount = local == math::kZero ? 0 : std::atan2(local.x, local.z);
    m_ForwardAmount = local.z;
    const float turnSpeed = math::lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    object().rotate({0, m_TurnAmount * turnSpeed * timing::delta(), 0});
    // The request is already used up by now, so a jump asked for outside the "Grounded" state is
    // dropped, not saved.
    if (jump && !crouch && sibling<anim::Animator>()->state().isNamed("Grounded")) takeOff();
    animate(local != math::kZero);
}

void MechMovementController::checkGround() {
    // Just after a take-off the ground is still within reach of the ray; checking while rising
    // would undo the `m_IsGrounded = false` of `takeOff`.
    if (sibling<physics::Body>()->velocity.y > 0) return;
    const physics::Filter ground{physics::kDefaultLayers, physics::Triggers::Skip, &object()};
    const Vec3 feet = object().position() + math::kUp * kFeetClearance;
    m_IsGrounded = bool(physics::raycast(feet, -math::kUp, kFeetClearance + m_GroundCheckDistance, ground));
}

void MechMovementController::takeOff() {
    sibling<physics::Body>()->velocity.y = m_JumpPower;
    sibling<anim::Animator>()->applyRootMotion = false;
    m_IsGrounded = false;
    m_GroundCheckDistance = kAirborneCheckDistance;
}

void MechMovementController::animate(bool moving) {
    const auto animator = sibling<anim::Animator>();
    animator->dampFloat("Speed", m_ForwardAmount, kDamping, timing::delta());
    animator->dampFloat("Turn", m_TurnAmount, kDamping, timing::delta());
    animator->setBool("Crouch", false);
    animator->setBool("OnGround", m_IsGrounded);
    if (!m_IsGrounded) animator->setFloat("Jump", sibling<physics::Body>()->velocity.y);
    animator->speed = m_IsGrounded && moving ? m_AnimSpeedMultiplier : 1;
}
