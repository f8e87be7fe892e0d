#include "platform/kits/car/car.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/wheel.h"

RECORD(kits::CarWheel) { FIELDS(wheel, model, steering); }

COMPONENT(kits::Car, Component) {
    FIELDS(wheels, acceptsInput, topSpeed, reverseSpeed, acceleration, braking, cornering, steerAngle, boost);
    FIELDS(tracked, lookBack, brakeLights);
    OPERATIONS(makePlayer, forwardSpeed, isGrounded);
}

namespace kits {
namespace {

constexpr float kStep = timing::kPhysicsStep;
constexpr float kDeadZone = 0.05f;
constexpr float kCrawl = 1;              // Below this speed the car counts as standing.
constexpr float kCoastingShare = 0.18f;  // Of full braking, with no pedal down.
constexpr float kSteeringRate = 6;       // Full locks per second.
constexpr float kWheelSpinAllowed = 3;   // How much faster than the road a driven tyre may run, in m/s.
constexpr float kCourseRate = 6;         // How quickly the body takes the turn that the steering asks for.
constexpr float kLevellingSpeed = 3;     // Radians per second for each radian of tilt in the air.
constexpr float kLevellingRate = 8;
constexpr float kNoseFollowsFlight = 0.4f;
constexpr float kShortestFlight = 0.3f;
constexpr float kLongestLanding = 0.6f;
constexpr float kFastestRebound = 0.8f;
constexpr float kFastestTumble = 1.5f;  // Radians per second.
constexpr float kOverturnedCosine = 0.4f;
constexpr float kRecoverAfter = 1.5f;
constexpr float kRecoverLift = 1;
constexpr float kLookBackSeconds = 2;
constexpr float kSkidSpeed = 6;
constexpr float kSkidSlip = 0.25f;
constexpr float kDegreesPerSecondPerRpm = 6;
constexpr float kPivotAfter = 0.3f;  // Seconds that the pedal pushes against something before the car pivots.
constexpr float kPivotRate = 40;     // Degrees per second at full lock, about the car's own middle.

float rimSpeed(const physics::Wheel& wheel) {
    return wheel.rpm() * kDegreesPerSecondPerRpm * math::kDegToRad * wheel.radius;
}

}  // namespace

void Car::onCreate() {
    body_ = sibling<physics::Body>();
    const auto along = [this](const CarWheel& entry) {
        return object().directionToLocal(entry.wheel->object().position() - object().position()).z;
    };
    for (const CarWheel& entry : wheels) looks_.push_back({entry.model ? entry.model->localPosition() : math::kZero});
    if (wheels.empty()) raiseError("a car needs wheels");
    const auto [rear, front] = std::ranges::minmax(wheels, {}, along);
    if (front.steering > rear.steering) wheelbase_ = (along(front) - along(rear)) / (front.steering - rear.steering);
    drive();
}

void Car::onDisable() {
    pedals_ = {.brake = true};
    const bool hasParts = body_ && std::ranges::all_of(wheels, [](const CarWheel& entry) { return bool(entry.wheel); });
    if (hasParts) drive();
}

void Car::makePlayer() {
    if (player) player->acceptsInput = false;
    player = this;
    acceptsInput = true;
}

float Car::forwardSpeed() const { return body_ ? math::dot(body_->velocity, object().forward()) : 0; }

bool Car::isGrounded() const {
    return std::ranges::any_of(wheels, [](const CarWheel& entry) { return entry.wheel->isGrounded(); });
}

bool Car::isSkidding() const {
    const auto slides = [this](const CarWheel& entry) {
        return entry.wheel->isGrounded() && (braking_ || std::abs(entry.wheel->contact().sidewaysSlip) > kSkidSlip);
    };
    return body_ && body_->speed() > kSkidSpeed && std::ranges::any_of(wheels, slides);
}

void Car::onPhysicsStep() {
    readPedals();
    drive();
    const float turnRate = steer();
    if (body_->isKinematic()) return;
    if (isGrounded()) {
        holdCourse(turnRate);
        pivotIfBlocked();
        if (flownFor_ > kShortestFlight) absorbLanding();
        flownFor_ = std::max(0.0f, std::min(flownFor_, kLongestLanding) - kStep);
    } else {
        flownFor_ += kStep;
        levelInAir();
    }
    recoverIfOverturned();
}

void Car::readPedals() {
    const auto axis = [this](const char* name) { return acceptsInput ? math::clamp(input::axis(name), -1, 1) : 0; };
    pedals_.throttle = axis("Vertical");
    pedals_.steering = math::moveTowards(pedals_.steering, axis("Horizontal"), kSteeringRate * kStep);
    pedals_.brake = !acceptsInput || input::buttonHeld("Brake");
    pedals_.boost = acceptsInput && input::buttonHeld("Boost");
}

void Car::drive() {
    const float speed = forwardSpeed();
    const float throttle = pedals_.boost && pedals_.throttle > -kDeadZone ? 1 : pedals_.throttle;
    const bool coasting = std::abs(throttle) < kDeadZone;
    const float direction = math::sign(throttle);
    braking_ = pedals_.brake || (!coasting && speed * direction < -kCrawl);

    float push = 0;
    float resistance = 0;
    if (braking_ || (coasting && std::abs(speed) < kCrawl)) {
        resistance = braking;
    } else if (coasting) {
        resistance = braking * kCoastingShare;
    } else {
        const float gain = pedals_.boost ? boost : 1;
        const float used = math::clamp01(speed * direction / (direction > 0 ? topSpeed * gain : reverseSpeed));
        push = throttle * acceleration * gain * (1 - used * used * used);
    }

    const float massPerWheel = body_->mass / static_cast<float>(wheels.count());
    for (const CarWheel& entry : wheels) {
        physics::Wheel& wheel = *entry.wheel;
        const bool spinning = (rimSpeed(wheel) - speed) * direction > kWheelSpinAllowed;
        wheel.motorTorque = spinning ? 0 : push * massPerWheel * wheel.radius;
        wheel.brakeTorque = resistance * massPerWheel * wheel.radius;
    }
}

/// Turns the wheels and gives the rate, in radians per second, at which the car should then turn.
float Car::steer() {
    const float speed = forwardSpeed();
    const float fullLock = std::min(steerAngle * math::kDegToRad, std::atan2(cornering * wheelbase_, speed * speed));
    const float angle = pedals_.steering * fullLock;
    for (const CarWheel& entry : wheels) entry.wheel->steerAngle = angle * entry.steering * math::kRadToDeg;
    return speed * std::tan(angle) / wheelbase_;
}

/// A car whose pedal pushes it against a wall, a post or a tree goes nowhere, and its tyres hold it from turning.
/// After a moment it pivots on the spot as the steering asks, scraping round until it is free. The pushing adds up
/// until the car gets under way, so that a driver who dabs at the pedal and the wheel in turn gets round as well as one
/// who holds them.
void Car::pivotIfBlocked() {
    const bool pushing = !braking_ && std::abs(pedals_.throttle) >= kDeadZone;
    if (std::abs(forwardSpeed()) >= kCrawl) {
        blockedFor_ = 0;
    } else if (pushing) {
        blockedFor_ += kStep;
        pushedWay_ = math::sign(pedals_.throttle);
    }
    if (blockedFor_ < kPivotAfter || std::abs(pedals_.steering) < kDeadZone) return;
    const float degrees = pushedWay_ * pedals_.steering * kPivotRate * kStep;
    object().setRotation(math::angleAxis(degrees, object().up()) * object().rotation());
}

/// Keeps the tail from coming round after a knock or a landing.
void Car::holdCourse(float turnRate) {
    const Vec3 up = object().up();
    body_->angularVelocity += up * ((turnRate - math::dot(body_->angularVelocity, up)) * kCourseRate * kStep);
}

/// Keeps the springs from throwing the car back up after a jump.
void Car::absorbLanding() {
    for (const CarWheel& entry : wheels) {
        const Vec3 normal = entry.wheel->contact().normal;
        body_->velocity -= normal * std::max(0.0f, math::dot(body_->velocity, normal) - kFastestRebound);
    }
    const Vec3 tumble = math::projectOnPlane(body_->angularVelocity, object().up());
    body_->angularVelocity += math::clampLength(tumble, kFastestTumble) - tumble;
}

void Car::levelInAir() {
    const Vec3 heading = math::normalized(math::flat(object().forward()));
    const float climb = math::normalized(body_->velocity).y * math::clamp01(forwardSpeed() / topSpeed);
    const Vec3 wantedUp = math::normalized(math::kUp - heading * (climb * kNoseFollowsFlight));
    const Vec3 wantedSpin = math::cross(object().up(), wantedUp) * kLevellingSpeed;
    body_->angularVelocity = math::lerp(body_->angularVelocity, wantedSpin, kLevellingRate * kStep);
}

void Car::recoverIfOverturned() {
    const bool overturned = object().up().y < kOverturnedCosine && body_->speed() < 2 * kCrawl;
    overturnedFor_ = overturned ? overturnedFor_ + kStep : 0;
    if (overturnedFor_ < kRecoverAfter) return;
    object().setPose(object().position() + math::kUp * kRecoverLift,
                     math::lookRotation(math::flat(object().forward())));
    body_->stop();
}

void Car::onFrame() {
    showWheels();
    setShown(brakeLights, braking_ && acceptsInput);
    lookedBackFor_ = lookBack ? lookedBackFor_ + timing::delta() : 0;
    if (lookedBackFor_ > kLookBackSeconds) lookBack = false;
}

void Car::showWheels() {
    for (int i = 0; i < wheels.count(); ++i) {
        if (!wheels[i].model) continue;
        const physics::Wheel& wheel = *wheels[i].wheel;
        WheelLook& look = looks_[i];
        look.spinAngle = math::repeat(look.spinAngle + wheel.rpm() * kDegreesPerSecondPerRpm * timing::delta(), 360);
        wheels[i].model->setLocalPosition(look.restPosition + math::kUp * (wheel.travel / 2 - wheel.hubDrop()));
        wheels[i].model->setLocalEulerAngles({look.spinAngle, tracked ? 0 : wheel.steerAngle, 0});
    }
}

}  // namespace kits
