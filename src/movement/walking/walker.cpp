/*
 * Turns a wished world direction into turning, jumping, crouching and animator values for a
 * capsule character. Move runs one step in a fixed order, since the ground check supplies the
 * normal and the grounded state that the later parts use. Horizontal speed is not set there:
 * onRootMotion takes it from the displacement of the playing clip. The ray length carries over
 * between steps, as HandleAirborneMovement sets what the next CheckGroundStatus casts. takeParts
 * must run before the first Move, because it fills the references and the standing size.
 */
#include "movement/walking/walker.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"

COMPONENT(Walker, Component) {
    FIELDS(m_MovingTurnSpeed, m_StationaryTurnSpeed, m_GravityMultiplier, m_RunCycleLegOffset, m_MoveSpeedMultiplier);
    FIELDS(m_AnimSpeedMultiplier, m_TurnAmount, m_ForwardAmount, m_GroundNormal, m_Crouching);
    OPERATIONS(Move);
}

namespace {

constexpr float k_Half = 0.5f;
constexpr float kGroundRayLift = 0.1f;
constexpr float kRisingRayLength = 0.01f;
constexpr float kRisingSpeed = 0.1f;  ///< Slower than this it may be at rest, and must be able to find the ground.
constexpr float kMoveDamping = 0.1f;

}  // namespace

void Walker::takeParts() {
    m_Animator = sibling<anim::Animator>();
    m_Rigidbody = sibling<physics::Body>();
    m_Capsule = sibling<physics::CapsuleCollider>();
    m_CapsuleHeight = m_Capsule->localHeight();
    m_CapsuleCenter = m_Capsule->localCenter();
    m_Rigidbody->frozenRotation = physics::Axes::All;
}

void Walker::Move(Vec3 move, bool crouch, bool jump) {
    // The clamp keeps a diagonal stick, (1, 0, 1) with length 1.41, from asking for more than full
    // speed. In local space z is the forward share and x the sideways one.
    move = object().directionToLocal(math::clampLength(move, 1));
    CheckGroundStatus();
    move = math::projectOnPlane(move, m_GroundNormal);
    // The angle is measured from straight ahead: (1, 0, 0) gives about 1.57 and straight back
    // about 3.14. Zero is tested first because atan2(0, -0) is pi, which would turn a character at
    // rest.
    m_TurnAmount = move == math::kZero ? 0 : std::atan2(move.x, move.z);
    m_ForwardAmount = move.z;
    ApplyExtraTurnRotation();
    if (isGrounded()) {
        HandleGroundedMovement(crouch, jump);
    } else {
        HandleAirborneMovement();
    }
    ScaleCapsuleForCrouching(crouch);
    UpdateAnimator(move);
}

void Walker::CheckGroundStatus() {
    const physics::Filter solid{physics::kDefaultLayers, physics::Triggers::Skip, &object()};
    // The lift starts the ray above the feet rather than level with the ground. A length of 0.3
    // therefore reaches 0.2 below the object's position.
    const Vec3 start = object().position() + math::kUp * kGroundRayLift;
    const physics::Hit ground = physics::raycast(start, -math::kUp, groundRayLength(), solid);
    m_GroundNormal = ground ? ground.normal : math::kUp;
    onGroundChecked(static_cast<bool>(ground));
}

void Walker::ApplyExtraTurnRotation() {
    if (m_TurnAmount == 0) return;
    // The rate is per radian left, so the turn eases out. With the default speeds and a forward
    // amount of 0.5 it is 270, which for 1 radian and a step of 0.02 s gives 5.4 degrees.
    const float turnSpeed = math::lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    object().rotate({0, m_TurnAmount * turnSpeed * timing::delta(), 0});
}

void Walker::HandleGroundedMovement(bool crouch, bool jump) {
    if (jump && !crouch && m_Animator->state().isNamed("Grounded")) takeOff();
}

void Walker::HandleAirborneMovement() {
    if (m_Rigidbody->useGravity) {
        // The engine already applies gravity once, so just the remainder is added: a multiplier of
        // 2 adds one more gravity, and 1 adds nothing.
        m_Rigidbody->addForce(physics::kGravity * (m_GravityMultiplier - 1), physics::ForceMode::Acceleration);
    }
    // While rising, the 0.01 ray ends 0.09 above the feet and misses the ground just left, so a
    // jump is not taken for standing. Once the rise slows, the full length lets it land again.
    groundRayLength() = m_Rigidbody->velocity.y > kRisingSpeed ? kRisingRayLength : fullGroundRayLength();
}

void Walker::ScaleCapsuleForCrouching(bool crouch) {
    if (isGrounded() && crouch) {
        m_Crouching = true;
        resizeCapsule(k_Half);
        return;
    }
    // Without headroom he stays crouched and the capsule keeps its size, even if crouching is no
    // longer asked for. In the air the request is ignored and this test alone decides.
    m_Crouching = !hasHeadroom();
    if (!m_Crouching) resizeCapsule(1);
}

bool Walker::hasHeadroom() const {
    const float radius = m_Capsule->localRadius() * k_Half;
    const physics::Filter solid{LayerMask::all(), physics::Triggers::Skip, &object()};
    const Vec3 start = object().position() + math::kUp * radius;
    // The sphere's centre travels from one radius above the feet to the standing height. For a
    // height of 1.8 and a sphere radius of 0.15 the cast is 1.65 long.
    return !physics::sphereCast(start, radius, math::kUp, m_CapsuleHeight - radius, solid);
}

void Walker::resizeCapsule(float share) {
    if (m_Capsule->localHeight() == m_CapsuleHeight * share) return;
    m_Capsule->setHeight(m_CapsuleHeight * share);
    // Scaling the centre with the height keeps the bottom in place: height 1.8 with centre 0.9
    // becomes 0.9 with 0.45, and both start at 0.
    m_Capsule->setCenter(m_CapsuleCenter * share);
}

void Walker::UpdateAnimator(Vec3 move) {
    anim::Animator& animator = *m_Animator;
    const bool grounded = isGrounded();
    animator.dampFloat("Forward", m_ForwardAmount, kMoveDamping, timing::delta());
    animator.dampFloat("Turn", m_TurnAmount, kMoveDamping, timing::delta());
    animator.setBool("Crouch", m_Crouching);
    animator.setBool("OnGround", grounded);
    if (grounded) {
        // Only the phase within a cycle matters: 2.4 + 0.2 wraps to 0.6, which is the second half,
        // so JumpLeg gets the negated forward amount.
        const float cycle = math::repeat(animator.state().normalizedTime + m_RunCycleLegOffset, 1);
        animator.setFloat("JumpLeg", cycle < k_Half ? m_ForwardAmount : -m_ForwardAmount);
    } else {
        animator.setFloat("Jump", m_Rigidbody->velocity.y);
    }
    animator.speed = grounded && move != math::kZero ? m_AnimSpeedMultiplier : 1;
    onAnimated(math::length(move));
}

void Walker::onRootMotion() {
    // A delta of zero would divide by zero below. In the air the body keeps its momentum instead
    // of following the clip.
    if (!isGrounded() || timing::delta() <= 0) return;
    const Vec3 velocity = m_Animator->deltaPosition() * (m_MoveSpeedMultiplier / timing::delta());
    // The vertical speed stays the body's own, or gravity would be wiped out.
    m_Rigidbody->velocity = {velocity.x, m_Rigidbody->velocity.y, velocity.z};
}

Vec3 stickToWorld(float horizontal, float vertical, const Ref<Object>& camera) {
    if (!camera) return {horizontal, 0, vertical};
    // Flattening and then normalizing keeps forward at full strength when the camera looks steeply
    // down.
    return math::normalized(math::flat(camera->forward())) * vertical + camera->right() * horizontal;
}
