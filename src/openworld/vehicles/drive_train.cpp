// The inputs, the gearbox, the engine and the brakes.

#include "openworld/vehicles/drive_train.h"

#include "openworld/traffic/driver.h"
#include "openworld/vehicles/controls.h"
#include "platform/audio/source.h"
#include "platform/input/input.h"
#include "platform/physics/wheel.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"

namespace {

constexpr float kStep = timing::kPhysicsStep;
// A body at 10 m/s reads 27 on the dial. The speed limits are on this scale as well: 220 is about
// 81 m/s.
constexpr float kDialPerMetreASecond = 2.7f;
constexpr float kTouchSteerStep = 0.07f;
constexpr float kKeySteerStep = 0.1f;

constexpr int kReverse = 0;
constexpr int kFirstGear = 1;
constexpr float kForwardBelow = 5;  // The speed under which the throttle leaves reverse.
constexpr float kUpShiftAbove = 10;
constexpr float kPauseAfterUpShift = 1;
constexpr float kPauseAfterDownShift = 0.1f;
constexpr float kReverseBandPerRatio = -10;

constexpr float kHighestRpm = 5500;
constexpr float kRpmAfterLimiter = 5200;
constexpr float kThrottleResponse = 0.1f;
constexpr float kEngineResponse = 0.05f;
constexpr float kTorqueCarriedOver = 0.9f;
constexpr float kSpeedLimitBrake = 2000;

// Shares of the way that `slip` goes in one step.
constexpr float kSlipRate = 0.02f;
constexpr float kSlipRateBraking = 0.002f;
constexpr float kSlipRatePerThrottle = 0.01f;

constexpr float kBoostAbove = 50;
constexpr float kFullReserve = 100;
constexpr float kReserveToRestart = 20;
constexpr float kReserveDrain = 10;
constexpr float kReserveRefill = 5;
constexpr float kBoostResponse = 10;
constexpr float kNitroVolume = 0.3f;
constexpr float kNitroFade = 2;
constexpr float kFlameRate = 50;

}  // namespace

COMPONENT(DriveTrain, Component) {
    FIELDS(gc_krv, AIVScript, myRigidbody, wheels, Particle, steer, accel, brake, shift, speed, slip, w_rotate,
           currentGear, NeutralGear, Backward, shiftDelay, motorRPM, wantedRPM, curTorque, efficiencyTable,
           efficiencyTableStep, shifmotor, shifting, powerShift);
    OPERATIONS(ShiftUp, ShiftDown);
}

void DriveTrain::setUp(const List<Ref<render::Light>>& lights) {
    gc_krv = GameControl_KRV::gc_krv;
    AIVScript = sibling<AIVehicle>();
    myRigidbody = sibling<physics::Body>();
    // An automatic box has no neutral; left set, the flag would cut the drive torque until the
    // first shift.
    if (setting().automaticGear) NeutralGear = false;
    if (sounds().horn) AIVScript->horn = sounds().horn;
    engineOff() = AIVScript->vehicleStatus == VehicleStatus::EmptyOff;
    if (!engineOff()) return;
    for (const auto& light : lights) light->setEnabled(false);
}

void DriveTrain::onFrame() {
    const VehicleStatus status = AIVScript->vehicleStatus;
    engineOff() = status == VehicleStatus::EmptyOff;
    if (sounds().IdleEngine) sounds().IdleEngine->mute = engineOff();
    sounds().nitro->mute = engineOff();
    AIVScript->AIActive = status == VehicleStatus::AI;
    if (status != VehicleStatus::Player) return;

    publishGauges();
    if (setting().automaticGear) return;
    if (input::keyPressed(input::Key::PageUp)) ShiftUp();
    if (input::keyPressed(input::Key::PageDown)) ShiftDown();
}

void DriveTrain::publishGauges() {
    AIVehicle& gauges = *AIVScript;
    gauges.automaticGear = setting().automaticGear;
    gauges.neutralGear = NeutralGear;
    gauges.currentGear = currentGear;
    gauges.motorRPM = motorRPM;
    gauges.powerShift = powerShift;
}

// Each stage feeds the next. The gear is chosen while a negative `accel` still means the back
// pedal, and the boost sets `curTorque` before `runEngine` uses it. Wheels are braked before they
// are driven, because `driveWheel` may apply a speed-limit brake that `brakeWheel` would otherwise
// overwrite.
void DriveTrain::onPhysicsStep() {
    const bool engineRuns = AIVScript->vehicleStatus != VehicleStatus::EmptyOff;
    speed = myRigidbody->speed() * kDialPerMetreASecond;
    beginStep();
    AIVScript->vehicleSpeed = speed;
    if (engineRuns) updateLights();
    if (setting().automaticGear) changeGear();
    if (speed < 1) Backward = true;
    updateBackward();
    // In reverse the back pedal becomes positive throttle, which the negative gear ratio turns
    // into backward drive. The forward pedal becomes negative, and `brakeWheel` takes that for
    // braking.
    if (Backward && isInReverseBand()) accel = -accel;
    wantedRPM = math::lerp(wantedRPM, accel * kHighestRpm, kThrottleResponse);

    const float revs = wheelRevs();
    updateBoost();
    for (int index = 0; index < wheels.count(); ++index) {
        brakeWheel(index);
        updateWheel(index);
    }
    endStep();

    const float torque = runEngine(revs);
    for (WheelComponent& wheel : wheels) {
        if (wheel.drive) driveWheel(*wheel.collider, torque);
        steerWheel(wheel);
    }
    if (engineRuns) updateEngineSound();
}

void DriveTrain::readInputs() {
    switch (AIVScript->vehicleStatus) {
        case VehicleStatus::Player:
            readPlayer();
            break;
        case VehicleStatus::AI:
            accel = AIVScript->AIAccel;
            steer = AIVScript->AISteer;
            brake = AIVScript->AIBrake;
            break;
        case VehicleStatus::EmptyOn:
            accel = steer = 0;
            brake = shift = false;
            break;
        case VehicleStatus::EmptyOff:
            break;
    }
}

void DriveTrain::readPlayer() {
    using Screen = GameControl_KRV;
    if (gc_krv->usesTouch()) {
        // The forward pedal wins when both are down.
        accel = *Screen::accelFwd != 0 ? *Screen::accelFwd : *Screen::accelBack;
        steer = math::moveTowards(steer, Screen::steerAmount, kTouchSteerStep);
        brake = Screen::brake;
        shift = Screen::shift;
    } else {
        accel = input::axis("Vertical");
        steer = math::moveTowards(steer, input::axis("Horizontal"), kKeySteerStep);
        brake = input::buttonHeld("Jump");
        shift = input::keyHeld(input::Key::LeftShift) || input::keyHeld(input::Key::RightShift);
    }
}

// The two rev thresholds lie apart, which keeps the box from hunting: with the default settings it
// goes up above 2500 rpm and down below 1500, and revs in between keep the gear. Changes into and
// out of reverse go by speed instead.
void DriveTrain::changeGear() {
    if (currentGear == kReverse && accel > 0) {
        if (speed < kForwardBelow) ShiftUp();
    } else if (currentGear == kFirstGear && accel < 0) {
        if (speed < traits().reverseBelow) ShiftDown();
    } else if (motorRPM > setting().shiftUpRPM && accel > 0 && speed > kUpShiftAbove && !brake) {
        ShiftUp();
    } else if (motorRPM < setting().shiftDownRPM && currentGear > kFirstGear) {
        ShiftDown();
    }
}

void DriveTrain::ShiftUp() {
    const float now = timing::sinceSceneLoad();
    if (now < shiftDelay || currentGear >= setting().gears.count() - 1) return;
    // Neutral is gear 0 with `NeutralGear` set. A manual box goes from reverse to neutral with the
    // index unchanged, and the next shift up moves to gear 1.
    const bool intoNeutral = !setting().automaticGear && currentGear == kReverse && !NeutralGear;
    if (!intoNeutral) ++currentGear;
    NeutralGear = intoNeutral;
    shiftDelay = now + kPauseAfterUpShift;
}

void DriveTrain::ShiftDown() {
    const float now = timing::sinceSceneLoad();
    if (now < shiftDelay || (currentGear == kReverse && !NeutralGear)) return;
    // From gear 1 a manual box drops to index 0 with the flag set, which is neutral; a further
    // shift down only clears the flag, which leaves reverse.
    NeutralGear = !setting().automaticGear && currentGear == kFirstGear;
    if (currentGear != kReverse) --currentGear;
    shiftDelay = now + kPauseAfterDownShift;
}

bool DriveTrain::isInReverseBand() const {
    return currentGear == kReverse && speed < kReverseBandPerRatio * setting().gears[kReverse];
}

// Gives the mean speed of the driven wheels. In neutral, and under the hand brake in reverse or
// first gear, the throttle sets the revs instead.
float DriveTrain::wheelRevs() const {
    if (NeutralGear) return setting().idleRPM * traits().neutralRevs * accel;
    if (brake && currentGear <= kFirstGear) return setting().idleRPM * accel;
    float sum = 0;
    int driven = 0;
    for (const WheelComponent& wheel : wheels) {
        if (!wheel.drive) continue;
        sum += wheel.collider->rpm();
        ++driven;
    }
    // The divisor is at least 1, so a vehicle without driven wheels gives 0.
    return sum / static_cast<float>(std::max(driven, 1));
}

// The hand brake acts on the back half of the wheels, a negative `accel` on all. `slip` belongs to
// the whole vehicle but is eased once per wheel: with four rolling wheels and a fixed target it
// covers 1 - 0.98^4, nearly 8%, of the way in a step.
void DriveTrain::brakeWheel(int index) {
    constexpr float kDegreesASecondPerRpm = 6;
    WheelComponent& wheel = wheels[index];
    physics::Wheel& collider = *wheel.collider;
    if ((brake && isBackWheel(index)) || accel < 0) {
        if (brake && accel > 0) {
            slip = math::lerp(slip, traits().handBrakeSlip, accel * kSlipRatePerThrottle);
        } else {
            slip = math::lerp(slip, 1, speed > 1 ? kSlipRateBraking : kSlipRate);
        }
        wantedRPM = 0;
        collider.brakeTorque = setting().brakePower;
        // Rolling wheels store their angle in `w_rotate`. A braked one is put back to it each
        // step, so its model looks locked.
        wheel.rotation = w_rotate;
    } else if (!brake) {
        collider.brakeTorque = isIdling() ? traits().coastingBrake : 0;
        slip = math::lerp(slip, rollingSlip(), kSlipRate);
        w_rotate = wheel.rotation;
    }
    wheel.rotation = math::repeat(wheel.rotation + collider.rpm() * kDegreesASecondPerRpm * kStep, 360);
}

// `shifmotor` is a latch that keeps the boost from stuttering. A full reserve of 100 lasts 10
// seconds at 10 a second. Running empty clears the latch, and the boost stays off until more than
// 20 has come back, about 4 seconds at 5 a second.
void DriveTrain::updateBoost() {
    audio::Source& nitro = *sounds().nitro;
    shifting = shift && shifmotor && currentGear > kFirstGear && speed > kBoostAbove &&
               std::abs(steer) < traits().boostSteerLimit;
    if (shifting) {
        if (powerShift == 0) shifmotor = false;
        powerShift = math::moveTowards(powerShift, 0, kReserveDrain * kStep);
        nitro.volume = math::lerp(nitro.volume, kNitroVolume, kBoostResponse * kStep);
        if (!nitro.isPlaying()) nitro.play();
    } else {
        if (powerShift > kReserveToRestart) shifmotor = true;
        powerShift = math::moveTowards(powerShift, kFullReserve, kReserveRefill * kStep);
        nitro.volume = math::moveTowards(nitro.volume, 0, kNitroFade * kStep);
        if (nitro.volume == 0 && nitro.isPlaying()) nitro.stop();
    }
    // On the step that empties the reserve `shifting` is still true, so the reserve is tested too,
    // and the extra torque stops at once.
    const bool burning = shifting && powerShift > 0;
    curTorque = burning ? setting().shiftPower : traits().power;
    for (const auto& flame : {flames().shiftParticle1, flames().shiftParticle2}) {
        flame->rate = math::lerp(flame->rate, burning ? kFlameRate : 0, kBoostResponse * kStep);
    }
}

// The revs use the ratio's absolute value, while the returned torque keeps its sign, so reverse
// drives backwards. With the default ratios, gear 2 at 1800 rpm under a boost torque of 150 reads
// entry 1800 / 250 = 7, rounded down, and gives 6 * 150 * 1.0 = 900.
float DriveTrain::runEngine(float revs) {
    const float ratio = setting().gears[currentGear];
    motorRPM = math::lerp(motorRPM, std::abs(revs * ratio), kEngineResponse);
    if (motorRPM > kHighestRpm) motorRPM = kRpmAfterLimiter;
    const int entry = math::clamp(static_cast<int>(motorRPM / efficiencyTableStep), 0, efficiencyTable.count() - 1);
    return ratio * curTorque * efficiencyTable[entry];
}

void DriveTrain::driveWheel(physics::Wheel& wheel, float torque) const {
    const float limit = currentGear == kReverse ? setting().LimitBackwardSpeed : setting().LimitForwardSpeed;
    // Braking sets `wantedRPM` to 0, and it climbs back by a tenth of the gap per step, so torque
    // returns only once it has caught up with the wheel.
    if (std::abs(wheel.rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
        wheel.motorTorque = 0;
    } else if (speed < limit) {
        // Under a constant torque the sum settles at 1 / (1 - 0.9) = 10 times that torque: 100,
        // 190, 271 and so on towards 1000.
        wheel.motorTorque = torque + wheel.motorTorque * kTorqueCarriedOver;
    } else {
        wheel.motorTorque = 0;
        wheel.brakeTorque = kSpeedLimitBrake;
    }
}

void DriveTrain::steerWheel(WheelComponent& wheel) {
    const float lock = setting().maxSteerAngle;
    // Steering narrows with speed, and `lock` doubles as the dial speed at which that begins: with
    // 25, a wheel turns fully up to 25, and at 100 only a quarter as far.
    wheel.collider->steerAngle = steer * wheel.maxSteer / math::clamp(speed / lock, 1, lock);
}

void DriveTrain::updateEngineSound() {
    constexpr float kIdlePitch = 0.6f;
    constexpr float kPitchSpan = 0.5f;
    constexpr float kHighestPitch = 10;
    constexpr float kIdleVolume = 0.5f;
    constexpr float kVolumeStep = 0.01f;
    audio::Source* engine = sounds().IdleEngine.get();
    if (!engine) return;
    // Idle gives 0 and the shift-up speed 1, so with the defaults the pitch is 0.6 at 500 rpm, 1.1
    // at 2500 and 1.85 at 5500. The two settings must differ.
    const float revs = (motorRPM - setting().idleRPM) / (setting().shiftUpRPM - setting().idleRPM);
    engine->pitch = math::clamp(kIdlePitch + revs * kPitchSpan, 0, kHighestPitch);
    engine->volume = math::moveTowards(engine->volume, std::min(kIdleVolume + std::abs(accel), 1.0f), kVolumeStep);
}

void DriveTrain::setGlow(render::Light& light, float intensity) {
    light.intensity = intensity;
    light.setEnabled(intensity != 0);
}

void DriveTrain::onCollisionEnter(const physics::Collision& collision) {
    // Comes first, because the early return below would skip the water check while a crash is
    // still sounding.
    touch(collision.other);
    audio::Source& crash = *sounds().crash;
    if (collision.other.hasTag("Player") || crash.isPlaying()) return;
    crash.volume = 1;
    crash.play();
}

void DriveTrain::touch(const physics::Collider& other) const {
    if (other.hasTag("Water") && AIVScript->vehicleStatus == VehicleStatus::Player) scenes::reload();
}
