/*
 * Adapts the shared drive train to two wheels that cannot tip over until crash is set. Each frame
 * eases the lean and the wheelie and puts them on the MainBody model, while the rigid body's own
 * roll is cancelled. In the physics step, beginStep prepares the body and the inputs, updateWheel
 * sets grip and colliders, and endStep adds the forces of flight. The crash flag switches all of
 * these over to a free fall.
 */
#include "openworld/vehicles/bike.h"

#include "openworld/traffic/driver.h"
#include "platform/physics/wheel.h"
#include "platform/render/light.h"

namespace {

constexpr float kLampRate = 0.1f;
constexpr float kDarkLamp = 0.01f;
constexpr float kSteerResponse = 10;
constexpr float kLeanResponse = 5;
constexpr float kFullLeanSpeed = 100;
constexpr float kFullWheelieRateSpeed = 50;
constexpr float kWheelieDrop = 2.6f;  // Times as fast as it rises.

constexpr Vec3 kCentreInAir{0, 0.2f, 0};
constexpr float kAngularDragInAir = 1;
constexpr float kDownForceInAir = 10000;

}  // namespace

RECORD(BikeControl_KRV::ConnectWheel) { FIELDS(wheelFront, wheelBack, AxleFront, AxleBack); }

RECORD(BikeControl_KRV::BikeWheels) { FIELDS(wheels, setting); }

RECORD(BikeControl_KRV::BikeLights) { FIELDS(brakeLights); }

RECORD(BikeControl_KRV::BikeParticles) {
    // FIELDS lists just this record's own members, so the base's have to be brought in separately.
    inheritFields<BoostParticles>(describedClass);
    FIELDS(brakeParticlePrefab);
}

RECORD(BikeControl_KRV::BikeSetting) {
    inheritFields<DriveSetting>(describedClass);
    FIELDS(MainBody, bikeSteer, maxWheelie, speedWheelie, slipBrake, bikePower, maxTurn);
}

COMPONENT(BikeControl_KRV, DriveTrain) {
    FIELDS(bikeWheels, bikeLights, bikeSounds, bikeParticles, bikeSetting, bikeOff, grounded, crash, SteerRotation,
           steer2, MotorRotation, Wheelie, flipRotate, deltaRotation1, deltaRotation2);
}

BikeControl_KRV::BikeSetting::BikeSetting() {
    springs = 35000;
    dampers = 4000;
    shiftCentre = {0, -0.6f, 0};
    maxSteerAngle = 30;
    shiftUpRPM = 4000;
    idleRPM = 700;
    stiffness = 1;
}

DriveTrain::Traits BikeControl_KRV::traits() const {
    return {.power = bikeSetting.bikePower,
            .coastingBrake = 3000,
            .handBrakeSlip = bikeSetting.slipBrake,
            .neutralRevs = 2,
            .reverseBelow = 1,
            .boostSteerLimit = math::kInfinity};
}

void BikeControl_KRV::onCreate() {
    setUp(bikeLights.brakeLights);
    // Must be taken before lean first turns the handlebar: each later angle is applied to this
    // rest pose, so turns do not add up.
    SteerRotation = bikeSetting.bikeSteer->localRotation();
    const ConnectWheel& models = bikeWheels.wheels;
    // The front wheel goes first, because lean reads the steering angle from wheels[0].
    SetWheelComponent(models.wheelFront, models.AxleFront, false, bikeSetting.maxSteerAngle, bikeWheels.setting);
    SetWheelComponent(models.wheelBack, models.AxleBack, true, 0, bikeWheels.setting);
    for (const WheelComponent& wheel : wheels) {
        Object& mount = wheel.collider->object();
        // Puts both wheels on the bike's centre line, keeping their height and their place along
        // it.
        mount.setLocalPosition({0, mount.localPosition().y, mount.localPosition().z});
    }
}

void BikeControl_KRV::onFrame() {
    DriveTrain::onFrame();
    lean();
    if (crash) {
        // A falling body rolls by itself, so the model is set straight on it and no lean is added.
        bikeSetting.MainBody->setLocalRotation(math::kNoRotation);
        Wheelie = 0;
    } else {
        holdUpright();
    }
}

void BikeControl_KRV::lean() {
    const float seconds = timing::delta();
    steer2 = math::lerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, kSteerResponse * seconds);
    // The lean grows with speed. Full steering of 1 settles steer2 at -30, so at speed 50 the lean
    // is -30 * 1.5 * 0.5 = -22.5 degrees, and from speed 100 on it is -45.
    const float wished = steer2 * bikeSetting.maxTurn * math::clamp01(speed / kFullLeanSpeed);
    MotorRotation = math::lerpAngle(MotorRotation, wished, kLeanResponse * seconds);
    bikeSetting.bikeSteer->setLocalRotation(SteerRotation * math::euler(0, wheels[0].collider->steerAngle, 0));

    const float rise = bikeSetting.speedWheelie * seconds;
    Wheelie = math::clamp(Wheelie, 0, bikeSetting.maxWheelie);
    // With speedWheelie at 30 the front rises by 30 degrees a second at speed 50 and by 15 at
    // speed 100; it drops by 78 a second at any speed.
    Wheelie =
        shifting ? Wheelie + rise * kFullWheelieRateSpeed / speed : math::moveTowards(Wheelie, 0, rise * kWheelieDrop);
}

void BikeControl_KRV::holdUpright() {
    const float roll = object().eulerAngles().z;
    // Keeps an overturned bike from being swung right round. A roll of 10 is turned by -10 to 0,
    // but a roll of 200 by -20 to 180.
    flipRotate = roll > 90 && roll < 270 ? 180 : 0;
    deltaRotation1 = math::euler(-Wheelie, 0, MotorRotation + flipRotate - roll);
    deltaRotation2 = math::euler(0, 0, flipRotate - roll);
    bikeSetting.MainBody->setLocalRotation(deltaRotation1);
    object().setRotation(object().rotation() * deltaRotation2);
}

void BikeControl_KRV::beginStep() {
    myRigidbody->frozenRotation = crash ? physics::Axes::None : physics::Axes::Z;
    // Set at each step because endStep moves the centre while the bike is in the air.
    myRigidbody->setCenterOfMass(crash ? math::kZero : bikeSetting.shiftCentre);
    readInputs();
    // Comes after readInputs, which would otherwise put the player's controls back.
    if (crash && AIVScript->vehicleStatus == VehicleStatus::Player) {
        accel = steer = 0;
        brake = shift = false;
    }
}

void BikeControl_KRV::updateLights() {
    const bool lit = accel < 0 || speed < 1;
    for (const auto& light : bikeLights.brakeLights) {
        // Each call closes a tenth of the gap, which alone would not reach 0; a glow below
        // kDarkLamp is therefore cut to 0.
        const float glow = math::lerp(light->intensity, lit ? kLampGlow : 0, kLampRate);
        setGlow(*light, glow < kDarkLamp ? 0 : glow);
    }
}

void BikeControl_KRV::updateBackward() {
    // Gear 0 leaves the flag as it stands; any other gear clears it.
    if (currentGear != 0) Backward = false;
}

void BikeControl_KRV::updateWheel(int index) {
    const WheelComponent& wheel = wheels[index];
    physics::Wheel& collider = *wheel.collider;
    // Just one of the two colliders is on at a time: the physics wheel while riding, the model's
    // own once crashed, so that the fallen bike can lie on its wheels. Each wheel model needs a
    // collider of its own.
    collider.setEnabled(!crash);
    wheel.wheel->get<physics::Collider>()->setEnabled(crash);
    if (isBackWheel(index)) {
        // More slip means less grip at the back: a slip of 2 halves the stiffness. kLeastSlip
        // keeps the divisor from getting too small.
        const float stiffness = bikeSetting.stiffness / std::max(slip, kLeastSlip);
        collider.forwardFriction.stiffness = stiffness;
        collider.sidewaysFriction.stiffness = stiffness;
    }
    wheel.wheel->setLocalEulerAngles({wheel.rotation, 0, 0});
    // The front wheel counts here only when the wheelie is fully down; moveTowards ends at exactly
    // 0, so the comparison holds.
    updateTyre(index, isBackWheel(index) || Wheelie == 0);
    grounded = collider.isGrounded();
}

void BikeControl_KRV::endStep() {
    if (crash) {
        myRigidbody->angularDrag = 0;
    } else if (!wheels[0].collider->isGrounded() && !wheels[1].collider->isGrounded()) {
        myRigidbody->setCenterOfMass(kCentreInAir);
        myRigidbody->angularDrag = kAngularDragInAir;
        myRigidbody->addForce(math::kUp * -kDownForceInAir);
    }
}
