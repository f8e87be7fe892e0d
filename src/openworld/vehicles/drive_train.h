#pragma once

#include "openworld/vehicles/drive_settings.h"
#include "platform/physics/listeners.h"

namespace render {
class Light;
}
class AIVehicle;
class GameControl_KRV;

/// What cars and bikes share: the driver's inputs, the engine and gearbox, brakes, boost, and what the tyres throw up.
/// Who drives is the `vehicleStatus` of the object's `AIVehicle`.
class DriveTrain : public Component, public physics::ContactListener {
public:
    Ref<GameControl_KRV> gc_krv;
    Ref<AIVehicle> AIVScript;
    Ref<physics::Body> myRigidbody;
    List<WheelComponent> wheels;  ///< The front ones first.
    List<Ref<Object>> Particle;   ///< Each wheel's smoke, made when it is first needed.

    float steer = 0;
    float accel = 0;
    bool brake = false;  ///< The hand brake.
    bool shift = false;  ///< The boost is asked for.
    float speed = 0;     ///< As the dial shows it.
    float slip = 0;      ///< Divides the tyres' grip.
    float w_rotate = 0;  ///< The spin angle at which a braked wheel is shown.

    int currentGear = 0;  ///< 0 is reverse.
    bool NeutralGear = true;
    bool Backward = false;  ///< The back pedal drives rather than brakes.
    float shiftDelay = 0;   ///< The scene time before which no gear is changed.
    float motorRPM = 0;
    float wantedRPM = 0;  ///< A wheel that spins faster gets no torque.
    float curTorque = 100;
    List<float> efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
    float efficiencyTableStep = 250;  ///< Engine revolutions per entry.

    bool shifmotor = false;  ///< The boost is available.
    bool shifting = false;   ///< The boost is in use.
    float powerShift = 100;  ///< Its reserve, 0..100.

    void ShiftUp();
    void ShiftDown();

    void onCollisionEnter(const physics::Collision& collision) override;
    void onTriggerEnter(physics::Collider& other) override { touch(other); }

protected:
    static constexpr float kLampGlow = 8;
    static constexpr float kRoadAngularDrag = 10;
    static constexpr float kLeastSlip = 0.01f;

    /// The figures in which a car and a bike differ.
    struct Traits {
        float power;            ///< The engine's torque without boost.
        float coastingBrake;    ///< With no pedal down.
        float handBrakeSlip;    ///< What `slip` nears under hand brake and throttle together.
        float neutralRevs;      ///< Multiples of the idle speed at full throttle in neutral.
        float reverseBelow;     ///< The speed under which the back pedal selects reverse.
        float boostSteerLimit;  ///< No boost when steering as hard as this.
    };

    virtual Traits traits() const = 0;
    virtual const DriveSetting& setting() const = 0;
    virtual const DriveSounds& sounds() const = 0;
    virtual const BoostParticles& flames() const = 0;
    virtual Ref<Object> smokeTemplate() const = 0;
    virtual bool& engineOff() = 0;

    /// Sets the body up for this step and takes the inputs.
    virtual void beginStep() = 0;
    virtual void updateLights() = 0;
    virtual void updateBackward() = 0;
    virtual bool isIdling() const { return accel == 0; }
    /// What `slip` nears while nothing brakes.
    virtual float rollingSlip() const { return 1; }
    /// Grip, suspension and the model of one wheel.
    virtual void updateWheel(int index) = 0;
    virtual void steerWheel(WheelComponent& wheel);
    virtual void endStep() {}

    /// Takes its parts and switches the lights off in a vehicle whose engine is off.
    void setUp(const List<Ref<render::Light>>& lights);
    /// Adds a wheel collider where the model stands.
    WheelComponent& SetWheelComponent(Ref<Object> wheel, Ref<Object> axle, bool drive, float maxSteer,
                                      const WheelSetting& size);
    void onFrame() override;

    void readInputs();
    bool isBackWheel(int index) const { return index >= static_cast<int>(wheels.size()) / 2; }
    bool isInReverseBand() const;
    /// Hangs the model on its suspension, and lets it smoke, squeal and leave marks as its ground and slip ask.
    void updateTyre(int index, bool smokes);
    static void setGlow(render::Light& light, float intensity);

private:
    void onPhysicsStep() override;

    /// Water starts the scene again, when it is the hero who drives into it.
    void touch(const physics::Collider& other) const;
    void readPlayer();
    void publishGauges();
    void changeGear();
    float wheelRevs() const;
    void brakeWheel(int index);
    void updateBoost();
    void driveWheel(physics::Wheel& wheel, float torque) const;
    float runEngine(float revs);
    void updateEngineSound();
    Object& smokeOf(int index);
    void stirGround(int index);

    DESCRIBED(DriveTrain);
};
