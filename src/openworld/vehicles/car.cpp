/*
 * Gives the shared DriveTrain a car's wheels, lamps, tyres and crash behaviour. Two numbers link
 * the parts: `slip` jumps when speed is lost suddenly, and `slip2` is set on a car that another
 * one hits and wears off in beginStep(). updateGrip() divides the tyres' stiffness by their sum,
 * so a crash leaves the car sliding for a while, and a high `slip2` also slows its steering.
 */
#include "openworld/vehicles/car.h"

#include "openworld/traffic/driver.h"
#include "platform/audio/source.h"
#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/render/light.h"

namespace {

constexpr float kLampStep = 0.5f;
constexpr float kReverseLampAbove = 2;
constexpr float kSteeringWheelTurn = -120;
constexpr float kModelSteerRate = 0.1f;
constexpr float kSkiddingSteerRate = 0.02f;
constexpr float kDownForcePerWheelInAir = 5000;

// A tyre that slips grips all the more, which keeps the car easy to hold.
constexpr physics::FrictionCurve kForwardGrip{2, 1, 20, 5000};
constexpr physics::FrictionCurve kSidewaysGrip{0.3f, 1, 2, 7500};
constexpr float kSpeedPerSidewaysGrip = 50;
constexpr float kCruisingSlip = 1.5f;
constexpr float kCruisingUpTo = 100;

constexpr float kCrashSpeedDrop = 10;  // In one step.
constexpr float kSpeedPerCrashSlip = 15;
constexpr float kMostCrashSlip = 10;
constexpr float kShovedSlip = 2;
constexpr float kSlipRecovery = 0.1f;
constexpr Vec3 kSpinAfterCrash{-0.5f, 0.5f, -0.5f};

// Empty for a collider without a body, such as fixed scenery, and for bodies that aren't cars; the
// collision handlers then leave the other side alone.
Ref<VehicleControl> carOf(const physics::Collider& collider) {
    const Ref<physics::Body> body = collider.body();
    return body ? body->sibling<VehicleControl>() : nullptr;
}

}  // namespace

RECORD(VehicleControl::ConnectWheel) {
    FIELDS(frontWheelDrive, frontRight, frontLeft, backWheelDrive, backRight, backLeft);
}

RECORD(VehicleControl::CarWheels) { FIELDS(wheels, setting); }

RECORD(VehicleControl::CarLights) { FIELDS(brakeLights, reverseLights); }

RECORD(VehicleControl::CarSounds) {
    inheritFields<DriveSounds>(describedClass);
    FIELDS(closeDoor, openDoor);
}

RECORD(VehicleControl::CarParticles) {
    inheritFields<BoostParticles>(describedClass);
    FIELDS(brakeParticlePerfab, wheelParticle);
}

RECORD(VehicleControl::CarSetting) {
    inheritFields<DriveSetting>(describedClass);
    FIELDS(carSteer, carPower);
}

COMPONENT(VehicleControl, DriveTrain) {
    FIELDS(carWheels, carLights, carSounds, carParticles, carSetting, carOff, lastSpeed, slip2, steerCurAngle);
}

DriveTrain::Traits VehicleControl::traits() const {
    return {.power = carSetting.carPower,
            .coastingBrake = 1000,
            .handBrakeSlip = 5,
            .neutralRevs = 1,
            .reverseBelow = 5,
            .boostSteerLimit = 0.2f};
}

void VehicleControl::onCreate() {
    List<Ref<render::Light>> lights = carLights.brakeLights;
    lights.insert(lights.end(), carLights.reverseLights.begin(), carLights.reverseLights.end());
    setUp(lights);
    // The steering wheel's rest pose. beginStep() adds the turn to it afresh each time, so the
    // turns don't add up.
    steerCurAngle = carSetting.carSteer->localEulerAngles();

    const ConnectWheel& models = carWheels.wheels;
    for (const Ref<Object>& model : {models.frontRight, models.frontLeft}) {
        SetWheelComponent(model, model, models.frontWheelDrive, carSetting.maxSteerAngle, carWheels.setting);
    }
    // A steering limit of 0 keeps the back wheels straight.
    for (const Ref<Object>& model : {models.backRight, models.backLeft}) {
        SetWheelComponent(model, model, models.backWheelDrive, 0, carWheels.setting);
    }
}

void VehicleControl::beginStep() {
    // Compares with the step before, so it must precede the update of `lastSpeed`. A fall from 60
    // to 45 is a drop of 15, more than 10, and gives a slip of 60 / 15 = 4.
    if (speed < lastSpeed - kCrashSpeedDrop && slip < kMostCrashSlip) slip = lastSpeed / kSpeedPerCrashSlip;
    lastSpeed = speed;
    // Loses 0.1 a step, so the highest value of 10 is gone after 100 steps.
    slip2 = math::moveTowards(slip2, 0, kSlipRecovery);
    myRigidbody->frozenRotation = physics::Axes::Z;
    myRigidbody->setCenterOfMass(carSetting.shiftCentre);

    const bool driven = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
    if (driven || AIVScript->vehicleStatus != VehicleStatus::Player) readInputs();
    if (!driven) accel = 0;
    // Comes after the inputs so that an empty vehicle brakes whatever they said.
    if (AIVScript->vehicleStatus == VehicleStatus::EmptyOn) {
        brake = true;
        speed = 0;
    }
    carSetting.carSteer->setLocalEulerAngles(steerCurAngle + math::kForward * (kSteeringWheelTurn * steer));
}

void VehicleControl::updateLights() {
    const auto fade = [](const List<Ref<render::Light>>& lights, bool lit) {
        for (const auto& light : lights) {
            // Moves by a fixed step per call, so lamps fade in and out and don't switch.
            setGlow(*light, math::moveTowards(light->intensity, lit ? kLampGlow : 0, kLampStep));
        }
    };
    fade(carLights.brakeLights, brake || accel < 0 || speed < 1);
    fade(carLights.reverseLights, currentGear == 0 && speed > kReverseLampAbove);
}

void VehicleControl::updateBackward() {
    if (currentGear == 0 && !isInReverseBand()) Backward = false;
}

float VehicleControl::rollingSlip() const {
    if (speed == 0) return kLeastSlip;
    // At 80 this is 1.5 whatever the steering; at 120 it is 1 straight ahead and 1.5 at half
    // steering to either side.
    return speed > kCruisingUpTo ? 1 + std::abs(steer) : kCruisingSlip;
}

void VehicleControl::updateWheel(int index) {
    WheelComponent& wheel = wheels[index];
    physics::Wheel& collider = *wheel.collider;
    updateGrip(collider);
    // Closes a tenth of the gap per call, so the visible wheel trails the collider: with the
    // collider at 30 degrees, a model at 0 shows 3, then 5.7.
    wheel.rotation2 = math::lerp(wheel.rotation2, collider.steerAngle, kModelSteerRate);
    wheel.wheel->setLocalEulerAngles({wheel.rotation, wheel.rotation2, 0});
    updateTyre(index, true);
    // Applied per wheel in the air, so two lifted wheels pull the car down with 10000 and grounded
    // ones add nothing.
    if (!collider.isGrounded()) myRigidbody->addForce(math::kUp * -kDownForcePerWheelInAir);
}

void VehicleControl::updateGrip(physics::Wheel& wheel) const {
    // The lower bound keeps the division from zero when both slips are 0. With `slip` at 1.5, a
    // `slip2` of 2 cuts the stiffness to 1.5 / 3.5, about 43 percent.
    const float stiffness = carSetting.stiffness / std::max(slip + slip2, kLeastSlip);
    wheel.forwardFriction = kForwardGrip;
    wheel.forwardFriction.stiffness = stiffness;
    // The curve is reset before steering is added below, or the addition would pile up from step
    // to step.
    wheel.sidewaysFriction = kSidewaysGrip;
    wheel.sidewaysFriction.stiffness = stiffness;
    wheel.sidewaysFriction.extremumSlip += std::abs(steer);
    // Stays 1 up to a speed of 50, then grows with it: 200 gives 4.
    wheel.sidewaysFriction.extremumValue = std::max(1.0f, speed / kSpeedPerSidewaysGrip);
}

void VehicleControl::steerWheel(WheelComponent& wheel) {
    if (brake || slip2 > kShovedSlip) {
        float& angle = wheel.collider->steerAngle;
        // Only a fiftieth of the gap per call, so a braking or freshly hit car answers the
        // steering slowly.
        angle = math::lerp(angle, steer * wheel.maxSteer, kSkiddingSteerRate);
    } else {
        DriveTrain::steerWheel(wheel);
    }
}

void VehicleControl::onCollisionEnter(const physics::Collision& collision) {
    DriveTrain::onCollisionEnter(collision);
    const Ref<VehicleControl> other = carOf(collision.other);
    if (!other) return;
    // The other car gets the slip, by the speed of the impact and at most 10.
    other->slip2 = std::min(math::length(collision.relativeVelocity), kMostCrashSlip);
    myRigidbody->velocity.y /= 2;
    // Halves the spin on each axis and reverses it on x and z.
    myRigidbody->angularVelocity *= kSpinAfterCrash;
}

void VehicleControl::onCollisionStay(const physics::Collision& collision) {
    // Replaces the higher value from the first impact. As steerWheel() asks for more than 2, a car
    // that is merely being pushed loses grip but steers normally.
    if (const Ref<VehicleControl> other = carOf(collision.other)) other->slip2 = kShovedSlip;
}
