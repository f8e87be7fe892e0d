/*
 * Drives a rigid body from a stored stick, heading and jump request. Calls such as steer and jump
 * only record a wish. The next physics step reads the body's velocity, feels for the ground, turns
 * the object and writes a new velocity, with the jump last so that it overrides the vertical part.
 * The frame call recovers stamina and hands the animator what the last physics step found.
 */
#include "platform/kits/character/character.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"

COMPONENT(kits::Character, Component) {
    FIELDS(runSpeed, acceleration, airAcceleration, turnSpeed, jumpHeight, groundLayer, health);
    FIELDS(maxStamina, stamina, staminaRecovery, jumpStamina, grounded, jumping, verticalVelocity);
    OPERATIONS(jump);
}

namespace kits {
namespace {

constexpr float kProbeRadius = 0.2f;
constexpr float kProbeLift = 0.6f;  ///< Height above the feet at which the probe's underside starts.
constexpr float kProbeDepth = 10;
constexpr float kLandingGap = 0.12f;
constexpr float kStepDown = 0.4f;    ///< Running, it keeps to ground that drops away by up to this much.
constexpr float kSettleRate = 15;    ///< Metres a second, for each metre of that drop.
constexpr float kFlatEnough = 0.6f;  ///< The least upward part of the ground's normal.
constexpr float kLaunchSpeed = 5;    ///< Rising faster than this, it has been thrown and not bumped by a kerb.
constexpr float kDeadZone = 0.1f;
constexpr float kSpeedEasing = 0.08f;  ///< Seconds.
constexpr float kJumpRecoveryDelay = 1;

bool isHeightFrozen(const physics::Body& body) { return (int(body.frozenPosition) & int(physics::Axes::Y)) != 0; }

}  // namespace

void Character::onCreate() {
    body_ = sibling<physics::Body>();
    animator_ = object().getInChildren<anim::Animator>();
}

// A request still waiting would otherwise set off a jump once it is enabled again.
void Character::onDisable() { jumpAsked_ = false; }

void Character::steer(Vec3 stick, float viewYaw) {
    stick_ = math::length(stick) < kDeadZone ? math::kZero : stick;
    viewYaw_ = viewYaw;
}

// The mark reaches into the next frame, whose physics steps run before the caller can renew it:
// called in frame 10, it holds through frame 11.
void Character::holdForward() { forwardUntilFrame_ = timing::frameCount() + 1; }

void Character::faceHeading(float yaw) {
    facingYaw_ = yaw;
    // The physics steps of a frame run before its frame calls.
    facingUntilFrame_ = timing::frameCount() + 1;
}

Vec3 Character::input() const {
    if (health <= 0) return {};
    // Sideways input survives a held forward: a stick of (0.5, 0, 0) becomes (0.5, 0, 1) and is
    // then cut to length 1.
    return math::clampLength(timing::frameCount() <= forwardUntilFrame_ ? Vec3{stick_.x, 0, 1} : stick_, 1);
}

void Character::jump(bool spendStamina) {
    // Stamina is checked here but spent at take-off, so a request that finds no ground costs
    // nothing. The latest call wins: a refused one also withdraws a request still waiting.
    jumpAsked_ = running() && health > 0 && (!spendStamina || stamina >= jumpStamina);
    jumpSpendsStamina_ = spendStamina;
}

void Character::reduceStamina(float amount, bool perSecond) {
    stamina = std::max(stamina - (perSecond ? amount * timing::delta() : amount), 0.0f);
}

void Character::recoverStamina() {
    staminaRecoveryDelay = std::max(staminaRecoveryDelay - timing::delta(), 0.0f);
    if (staminaRecoveryDelay == 0) stamina = std::min(stamina + staminaRecovery * timing::delta(), maxStamina);
}

void Character::onFrame() {
    recoverStamina();
    if (!animator_) return;
    if (animator_->hasParameter("IsGrounded")) animator_->setBool("IsGrounded", grounded);
    if (animator_->hasParameter("Speed"))
        animator_->dampFloat("Speed", math::length(input()), kSpeedEasing, timing::delta());
    if (animator_->hasParameter("VerticalVelocity")) animator_->setFloat("VerticalVelocity", verticalVelocity);
    if (animator_->hasParameter("GroundDistance")) animator_->setFloat("GroundDistance", groundDistance_);
}

void Character::onPhysicsStep() {
    physics::Body& body = *body_;
    // Taken out even if it cannot be used, so that a press in mid-air is not saved up for the
    // landing.
    const bool jumpAsked = std::exchange(jumpAsked_, false);
    verticalVelocity = body.velocity.y;
    if (verticalVelocity <= 0) jumping = false;
    // Needs verticalVelocity and jumping as just updated. It runs before the kinematic check, so
    // the animator's ground values stay current even while the body is left alone.
    feelGround();
    if (body.isKinematic()) return;

    const Vec3 wish = math::euler(0, viewYaw_, 0) * input();
    const bool aiming = timing::frameCount() <= facingUntilFrame_;
    if (aiming || wish != math::kZero) {
        const Quat facing = aiming ? math::euler(0, facingYaw_, 0) : math::lookRotation(wish);
        object().setRotation(math::rotateTowards(object().rotation(), facing, turnSpeed * timing::delta()));
    }
    const bool inControl = grounded || isHeightFrozen(body);
    body.velocity = inControl ? runningVelocity(body.velocity, wish) : fallingVelocity(body.velocity, wish);
    if (!jumpAsked || !grounded) return;

    // Comes from v * v = 2 * g * h: if gravity were -10, a height of 2 would need sqrt(40), about
    // 6.3 m/s. The maximum keeps a negative height out of the square root.
    body.velocity.y = std::sqrt(-2 * physics::kGravity.y * std::max(jumpHeight, 0.0f));
    // While this is set, feelGround does not report ground, though the feet are still within the
    // landing gap just after take-off.
    jumping = true;
    grounded = false;
    if (jumpSpendsStamina_) {
        reduceStamina(jumpStamina, false);
        staminaRecoveryDelay = kJumpRecoveryDelay;
    }
}

void Character::feelGround() {
    const Vec3 start = object().position() + math::kUp * (kProbeLift + kProbeRadius);
    const physics::Filter ground{groundLayer, physics::Triggers::Skip, &object()};
    const physics::Hit hit = physics::sphereCast(start, kProbeRadius, -math::kUp, kProbeDepth, ground);
    // The sphere's underside starts 0.6 above the feet, so a hit at 0.6 means a distance of 0 and
    // one at 0.9 means 0.3. Without a hit it is 10 - 0.6 = 9.4.
    groundDistance_ = std::max((hit ? hit.distance : kProbeDepth) - kProbeLift, 0.0f);
    // Ground that is too steep counts as level. The limit also keeps the division by
    // groundNormal_.y in runningVelocity away from zero.
    groundNormal_ = hit && hit.normal.y >= kFlatEnough ? hit.normal : math::kUp;
    const bool thrown = verticalVelocity > (body_->useGravity ? kLaunchSpeed : kDeadZone);
    // The limit depends on the previous answer: a gap of 0.3 keeps a runner on the ground going
    // down a step, but does not yet count as a landing for one who falls.
    grounded = !jumping && !thrown && groundDistance_ <= (grounded ? kStepDown : kLandingGap);
}

Vec3 Character::runningVelocity(Vec3 velocity, Vec3 wish) const {
    Vec3 result = math::moveTowards(math::flat(velocity), wish * runSpeed, acceleration * timing::delta());
    if (isHeightFrozen(*body_)) return result;
    if (!body_->useGravity) return {result.x, velocity.y, result.z};
    // Follows the slope, so that it neither takes off at a crest nor slides down when it stands.
    const float alongSlope = -math::dot(result, groundNormal_) / groundNormal_.y;
    // A gap of 0.2 pulls down at 3 m/s. Gaps up to 0.06 are left alone.
    const float settling = groundDistance_ > kLandingGap / 2 ? groundDistance_ * kSettleRate : 0;
    // On a slope this makes up for one step of gravity, which would otherwise drag a standing
    // character downhill.
    const float againstGravity = groundNormal_ == math::kUp ? 0 : -physics::kGravity.y * timing::delta();
    result.y = alongSlope - settling + againstGravity;
    return result;
}

/// The stick bends a leap or a swing, but never brakes it down to running speed.
Vec3 Character::fallingVelocity(Vec3 velocity, Vec3 wish) const {
    const Vec3 level = math::flat(velocity);
    const Vec3 steered = level + wish * (airAcceleration * timing::delta());
    // The cap is the greater of the present level speed and runSpeed: at 10 m/s the stick can bend
    // the path but add no speed, and from 2 m/s it can build up to 6.
    return math::clampLength(steered, std::max(math::length(level), runSpeed)) + math::kUp * velocity.y;
}

}  // namespace kits
