#pragma once

#include "openworld/vehicles/drive_train.h"

/// A car: four wheels, of which either axle or both drive, and tyres that let go in a crash.
class VehicleControl : public DriveTrain {
public:
    /// The wheel models, and which of them drive.
    struct ConnectWheel {
        bool frontWheelDrive = false;
        Ref<Object> frontRight;
        Ref<Object> frontLeft;
        bool backWheelDrive = false;
        Ref<Object> backRight;
        Ref<Object> backLeft;
        DESCRIBED_DATA(ConnectWheel);
    };

    /// The four wheels and their measures.
    struct CarWheels {
        ConnectWheel wheels;
        WheelSetting setting;
        DESCRIBED_DATA(CarWheels);
    };

    /// The lamps that answer the brake and the reverse gear.
    struct CarLights {
        List<Ref<render::Light>> brakeLights;
        List<Ref<render::Light>> reverseLights;
        DESCRIBED_DATA(CarLights);
    };

    /// The sounds of driving and of the door.
    struct CarSounds : DriveSounds {
        Ref<audio::Source> closeDoor;
        Ref<audio::Source> openDoor;
        DESCRIBED_DATA(CarSounds);
    };

    /// The boost's effects and the tyre smoke.
    struct CarParticles : BoostParticles {
        Ref<Object> brakeParticlePerfab;  ///< The template of a wheel's smoke.
        List<Ref<Object>> wheelParticle;
        DESCRIBED_DATA(CarParticles);
    };

    /// How the car drives.
    struct CarSetting : DriveSetting {
        Ref<Object> carSteer;  ///< The steering wheel.
        float carPower = 120;
        DESCRIBED_DATA(CarSetting);
    };

    CarWheels carWheels;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;
    bool carOff = true;
    float lastSpeed = -10;
    float slip2 = 0;     ///< Grip lost to a blow from another car.
    Vec3 steerCurAngle;  ///< The steering wheel's angles at rest.

    void onCollisionEnter(const physics::Collision& collision) override;
    void onCollisionStay(const physics::Collision& collision) override;

private:
    void onCreate() override;

    Traits traits() const override;
    const DriveSetting& setting() const override { return carSetting; }
    const DriveSounds& sounds() const override { return carSounds; }
    const BoostParticles& flames() const override { return carParticles; }
    Ref<Object> smokeTemplate() const override { return carParticles.brakeParticlePerfab; }
    bool& engineOff() override { return carOff; }

    void beginStep() override;
    void updateLights() override;
    void updateBackward() override;
    bool isIdling() const override { return accel == 0 || NeutralGear; }
    float rollingSlip() const override;
    void updateWheel(int index) override;
    void steerWheel(WheelComponent& wheel) override;

    void updateGrip(physics::Wheel& wheel) const;

    DESCRIBED(VehicleControl);
};
