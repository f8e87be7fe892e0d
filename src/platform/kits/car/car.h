#pragma once

#include "platform/core/component.h"

namespace physics {
class Body;
class Wheel;
}  // namespace physics

namespace kits {

/// One wheel of a car and the model that shows it.
struct CarWheel {
    Ref<physics::Wheel> wheel;
    Ref<Object> model;
    float steering = 0;  ///< Its share of the steering angle; negative turns it the other way.

    DESCRIBED_DATA(CarWheel);
};

/// What the driver does.
struct Pedals {
    float throttle = 0;  ///< -1..1; against the way the car rolls it brakes.
    float steering = 0;  ///< -1..1, positive to the right.
    bool brake = false;
    bool boost = false;
};

/// An arcade car on the body of its object, with every wheel driven. It reads the axes "Horizontal" and "Vertical" and
/// the buttons "Brake" and "Boost". Without a driver, or disabled, it stands on its brakes. It levels itself in the
/// air and gets back on its wheels by itself.
class Car final : public Component {
public:
    /// The car that the player was last given.
    static inline Ref<Car> player;

    List<CarWheel> wheels;
    bool acceptsInput = true;
    float topSpeed = 30;  ///< Speeds are in m/s, and their changes in m/s^2.
    float reverseSpeed = 10;
    float acceleration = 11;
    float braking = 16;
    float cornering = 15;   ///< The sideways acceleration at full lock, which narrows the steering at speed.
    float steerAngle = 36;  ///< Degrees at full lock when slow.
    float boost = 1.35f;    ///< Multiplies top speed and acceleration.
    bool tracked = false;   ///< The wheel models do not show the steering.
    bool lookBack = false;  ///< Turns the chase camera round; clears itself after a moment.
    Ref<Object> brakeLights;

    /// Makes this the player's car, which accepts input, in place of the last one.
    void makePlayer();
    /// Negative when it rolls backward.
    float forwardSpeed() const;
    bool isGrounded() const;
    const Pedals& pedals() const { return pedals_; }
    /// Whether it slides or brakes hard enough for its tyres to be heard.
    bool isSkidding() const;

private:
    /// What the car keeps for each wheel model.
    struct WheelLook {
        Vec3 restPosition;
        float spinAngle = 0;
    };

    void onCreate() override;
    void onDisable() override;
    void onPhysicsStep() override;
    void onFrame() override;

    void readPedals();
    void drive();
    float steer();
    void pivotIfBlocked();
    void holdCourse(float turnRate);
    void absorbLanding();
    void levelInAir();
    void recoverIfOverturned();
    void showWheels();

    Ref<physics::Body> body_;
    Pedals pedals_;
    List<WheelLook> looks_;
    float wheelbase_ = 1;  ///< The length that, with the steering angle, gives its turning circle.
    bool braking_ = false;
    float flownFor_ = 0;  ///< Seconds in the air; runs down again on the ground.
    float overturnedFor_ = 0;
    float blockedFor_ = 0;  ///< Seconds that the pedal has pushed without the car getting under way.
    float pushedWay_ = 1;   ///< Whether that pedal pushed it forward (1) or back (-1).
    float lookedBackFor_ = 0;

    DESCRIBED(Car);
};

}  // namespace kits
