/*
 * Turns the speed, throttle and skidding of the car above it into the pitch and volume of two
 * sources. The car is looked up on creation. Each frame eases the sources from their own current
 * values, which are the only state kept between frames.
 */
#include "platform/kits/car/car_sound.h"

#include "platform/audio/source.h"
#include "platform/kits/car/car.h"

COMPONENT(kits::CarSound, Component) { FIELDS(engine, skid); }

namespace kits {
namespace {

constexpr float kGears = 3;
constexpr float kIdlePitch = 0.8f;
constexpr float kPitchWithinGear = 0.6f;
constexpr float kPitchPerGear = 0.25f;
constexpr float kIdleVolume = 0.25f;
constexpr float kFullVolume = 0.5f;
constexpr float kSkidVolume = 0.4f;
constexpr float kFollowRate = 8;

}  // namespace

void CarSound::onCreate() { car_ = object().getInParents<Car>(); }

void CarSound::onFrame() {
    const float follow = kFollowRate * timing::delta();
    const float gears = std::abs(car_->forwardSpeed()) / car_->topSpeed * kGears;
    // The cap lets the pitch climb on in the last gear at top speed and beyond. At half of top
    // speed gears is 1.5 and gear 1, so the pitch is 0.8 + 0.25 + 0.5 * 0.6 = 1.35.
    const float gear = std::min(std::floor(gears), kGears - 1);
    const float pitch = kIdlePitch + gear * kPitchPerGear + (gears - gear) * kPitchWithinGear;
    const float volume = math::lerp(kIdleVolume, kFullVolume, std::abs(car_->pedals().throttle));
    engine->pitch = math::lerp(engine->pitch, pitch, follow);
    engine->volume = math::lerp(engine->volume, car_->acceptsInput ? volume : 0, follow);
    skid->volume = math::lerp(skid->volume, car_->isSkidding() ? kSkidVolume : 0, follow);
}

}  // namespace kits
