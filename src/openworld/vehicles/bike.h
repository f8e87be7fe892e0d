#pragma once

#include "openworld/vehicles/drive_train.h"

/// A motorbike. Its body is held upright; the lean and the wheelie are only the model's.
class BikeControl_KRV : public DriveTrain {
public:
    /// The wheel models and the axles that carry them.
    struct ConnectWheel {
        Ref<Object> wheelFront;
        Ref<Object> wheelBack;
        Ref<Object> AxleFront;
        Ref<Object> AxleBack;
        DESCRIBED_DATA(ConnectWheel);
    };

    /// The two wheels and their measures.
    struct BikeWheels {
        ConnectWheel wheels;
        WheelSetting setting{0.3f};
        DESCRIBED_DATA(BikeWheels);
    };

    /// The lamps that answer the brake.
    struct BikeLights {
        List<Ref<render::Light>> brakeLights;
        DESCRIBED_DATA(BikeLights);
    };
    using BikeSounds = DriveSounds;

    /// The boost's effects and the tyre smoke.
    struct BikeParticles : BoostParticles {
        Ref<Object> brakeParticlePrefab;  ///< The template of a wheel's smoke.
        DESCRIBED_DATA(BikeParticles);
    };

    /// How the bike drives, and the parts that move as it turns.
    struct BikeSetting : DriveSetting {
        BikeSetting();

        Ref<Object> MainBody;   ///< The model that leans.
        Ref<Object> bikeSteer;  ///< The handlebar.
        float maxWheelie = 40;
        float speedWheelie = 30;
        float slipBrake = 3;
        float bikePower = 120;
        float maxTurn = 1.5f;  ///< Degrees of lean for one of steering.
        DESCRIBED_DATA(BikeSetting);
    };

    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting;
    bool bikeOff = true;
    bool grounded = true;
    bool crash = false;       ///< It is let fall.
    Quat SteerRotation;       ///< The handlebar at rest.
    float steer2 = 0;         ///< The eased steering angle.
    float MotorRotation = 0;  ///< The lean.
    float Wheelie = 0;
    float flipRotate = 0;  ///< 180 while the roll reads as upside down.
    Quat deltaRotation1;   ///< The model's turn on the body.
    Quat deltaRotation2;   ///< The turn that last put the body upright.

private:
    void onCreate() override;
    void onFrame() override;

    Traits traits() const override;
    const DriveSetting& setting() const override { return bikeSetting; }
    const DriveSounds& sounds() const override { return bikeSounds; }
    const BoostParticles& flames() const override { return bikeParticles; }
    Ref<Object> smokeTemplate() const override { return bikeParticles.brakeParticlePrefab; }
    bool& engineOff() override { return bikeOff; }

    void beginStep() override;
    void updateLights() override;
    void updateBackward() override;
    void updateWheel(int index) override;
    void endStep() override;

    void lean();
    void holdUpright();

    DESCRIBED(BikeControl_KRV);
};
