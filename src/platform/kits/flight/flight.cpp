/*
 * Each physics step turns the stored axes, `speed` and `yaw` into a velocity for the body and an
 * attitude for the object. Only `yaw` steers the path; bank and pitch follow from it and the axes
 * without changing the course. A second component cycles through cameras.
 */
#include "platform/kits/flight/flight.h"

#include "platform/physics/body.h"

COMPONENT(kits::Flight, Component) {
    FIELDS(speed, topSpeed, acceleration, climbSpeed, ceiling, yaw, yawSpeed, simpleControl, directVelocity);
    FIELDS(projectile, muzzle);
    OPERATIONS(setAxes, speedUp, launchWeapon);
}

COMPONENT(kits::FlightView, Component) {
    FIELDS(cameras);
    OPERATIONS(switchCamera);
}

namespace kits {
namespace {

constexpr float kStep = timing::kPhysicsStep;
constexpr float kDriftRate = 2.5f;
constexpr float kTurnRate = 7;
constexpr float kBankAngle = 22;
constexpr float kClimbAngle = 12;
constexpr float kCruiseAngle = 6;  // Nose down at top speed.

}  // namespace

void Flight::onEnable() {
    body_ = sibling<physics::Body>();
    yaw = math::heading(object().forward());
    axes_ = {};
    climb_ = 0;
}

void Flight::setAxes(Vec2 axes) { axes_ = {math::clamp(axes.x, -1, 1), math::clamp(axes.y, -1, 1)}; }

void Flight::speedUp(float amount) {
    // The larger bound keeps a `speed` set above `topSpeed` from being cut at the first call.
    if (amount != 0) speed = math::clamp(speed + amount * acceleration * timing::delta(), 0, std::max(speed, topSpeed));
}

void Flight::launchWeapon() {
    const Object& from = muzzle ? *muzzle : object();
    if (projectile) spawn(projectile, from.position(), from.rotation());
}

void Flight::onPhysicsStep() {
    if (body_->isKinematic()) return;
    // Without `simpleControl` the stick shifts the climb by up to 1 a second, and letting go keeps
    // it.
    climb_ = simpleControl ? axes_.y : math::clamp(climb_ + axes_.y * kStep, -1, 1);
    // Removes only the upward part, so the craft can still sink from the ceiling.
    if (object().position().y >= ceiling) climb_ = std::min(climb_, 0.0f);

    const Vec3 wanted = math::euler(0, yaw, 0) * Vec3(0, climb_ * climbSpeed, speed);
    body_->velocity = directVelocity ? wanted : math::lerp(body_->velocity, wanted, kDriftRate * kStep);

    // Positive is nose down: top speed with a full climb gives 6 - 12 = -6, so the nose is 6
    // degrees up.
    const float pitch = kCruiseAngle * math::clamp01(speed / topSpeed) - kClimbAngle * climb_;
    const Quat attitude = math::euler(pitch, yaw, -kBankAngle * axes_.x);
    object().setRotation(math::slerp(object().rotation(), attitude, kTurnRate * kStep));
}

void FlightView::switchCamera() {
    if (cameras.empty()) return;
    current_ = (current_ + 1) % cameras.count();
    showOnly(cameras, current_);
}

}  // namespace kits
