#pragma once

#include "platform/core/component.h"
#include "platform/math/color.h"

namespace audio {
class Sound;
class Source;
}  // namespace audio
namespace physics {
class Wheel;
}
namespace render {
class Particles;
}

/// The size of a vehicle's wheels.
struct WheelSetting {
    float Radius = 0.4f;
    float Weight = 1000;
    float Distance = 0.2f;  ///< The suspension's travel.
    DESCRIBED_DATA(WheelSetting);
};

/// How a wheel sounds and what it throws up on ground of one tag.
struct HitGround {
    std::string tag = "street";
    bool grounded = false;  ///< Loose ground, which rolling alone stirs up.
    Shared<audio::Sound> brakeSound;
    Shared<audio::Sound> groundSound;
    Color brakeColor;
    DESCRIBED_DATA(HitGround);
};

/// The engine, gearbox, brakes and springs, as cars and bikes both have them. Speeds are those of the dial.
struct DriveSetting {
    bool showNormalGizmos = false;
    List<HitGround> hitGround;
    float springs = 25000;
    float dampers = 1500;
    float shiftPower = 150;  ///< The engine's torque under boost.
    float brakePower = 8000;
    Vec3 shiftCentre{0, -0.8f, 0};  ///< The centre of mass.
    float maxSteerAngle = 25;
    float shiftDownRPM = 1500;
    float shiftUpRPM = 2500;
    float idleRPM = 500;
    float stiffness = 2;  ///< Scales the tyres' grip.
    bool automaticGear = true;
    List<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< Reverse first.
    float LimitBackwardSpeed = 60;
    float LimitForwardSpeed = 220;
    DESCRIBED_DATA(DriveSetting);
};

/// The sounds that cars and bikes both make.
struct DriveSounds {
    Ref<audio::Source> IdleEngine;
    Ref<audio::Source> horn;
    Ref<audio::Source> crash;
    Ref<audio::Source> nitro;
    DESCRIBED_DATA(DriveSounds);
};

/// The flames of the boost.
struct BoostParticles {
    Ref<render::Particles> shiftParticle1;
    Ref<render::Particles> shiftParticle2;
    DESCRIBED_DATA(BoostParticles);
};

/// One wheel at run time.
struct WheelComponent {
    Ref<Object> wheel;  ///< The model that spins.
    Ref<Object> axle;   ///< What the suspension moves; on a car, the model itself.
    Ref<physics::Wheel> collider;
    Vec3 startPos;        ///< The axle's local position as it was built.
    float rotation = 0;   ///< The model's spin, in degrees.
    float rotation2 = 0;  ///< The model's eased steering angle.
    float maxSteer = 0;
    bool drive = false;
    float pos_y = 0;  ///< The collider's local height.
    DESCRIBED_DATA(WheelComponent);
};

/// Gives a record the fields of the record that it extends.
template <class Base>
void inheritFields(TypeInfo& record) {
    record.fields = Base::describedType().fields;
}
