/*
 * Describes the wheel's fields, enters running wheels in the simulation's wheel set, and computes
 * the grip that turns slip into tyre limits.
 */
#include "platform/physics/wheel.h"

#include "platform/physics/simulation/simulation.h"

RECORD(physics::FrictionCurve) { FIELDS(extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness); }

COMPONENT(physics::Wheel, Component) {
    FIELDS(radius, travel, spring, damper, mass, forwardFriction, sidewaysFriction);
    FIELDS(motorTorque, brakeTorque, steerAngle);
    OPERATIONS(rpm, isGrounded);
}

namespace physics {
namespace {

constexpr float kMostGrip = 2;
constexpr float kRpmPerSpin = 60 / (2 * math::kPi);

}  // namespace

float FrictionCurve::grip(float slip) const {
    // With the default curve a slip of 0.6 is halfway from 0.4 to 0.8, which gives 0.75. The sign
    // of the slip does not matter.
    const float past =
        std::abs(slip) <= extremumSlip ? 0 : math::inverseLerp(extremumSlip, asymptoteSlip, std::abs(slip));
    return math::clamp(math::smoothStep(extremumValue, asymptoteValue, past) * stiffness, 0, kMostGrip);
}

float Wheel::rpm() const { return spin_ * kRpmPerSpin; }

void Wheel::setRpm(float rpm) { spin_ = rpm / kRpmPerSpin; }

void Wheel::onEnable() {
    // Until the first step, `hubDrop` shows the wheel at its resting height.
    compression_ = travel / 2;
    simulation().wheels.add(*this);
}

void Wheel::onDisable() {
    simulation().wheels.remove(*this);
    contact_ = {};
    spin_ = 0;
}

}  // namespace physics
