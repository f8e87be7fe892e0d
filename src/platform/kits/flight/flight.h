#pragma once

#include "platform/core/component.h"

namespace physics {
class Body;
}

namespace kits {

/// Flies the body of its object along `yaw` at `speed`. It hovers at speed 0 and can climb and sink there too.
/// It reads no input itself. Its body should have no gravity and a frozen rotation.
class Flight final : public Component {
public:
    float speed = 0;  ///< m/s.
    float topSpeed = 40;
    float acceleration = 10;  ///< Of `speedUp`, in m/s^2.
    float climbSpeed = 10;
    float ceiling = 120;          ///< The height above which it climbs no more.
    float yaw = 0;                ///< Its heading in degrees, taken from the object when that is shown.
    float yawSpeed = 40;          ///< Degrees per second, for whoever turns `yaw`.
    bool simpleControl = true;    ///< It levels out when the stick is let go, instead of keeping its climb.
    bool directVelocity = false;  ///< It takes its velocity at once, instead of drifting into it.
    Ref<Object> projectile;       ///< A template; absent for an unarmed craft.
    Ref<Object> muzzle;

    /// The stick, -1..1 each way: x banks to the right, y climbs. It holds until it is set again.
    void setAxes(Vec2 axes);
    /// Speeds up, or for a negative amount slows down, for the length of this frame.
    void speedUp(float amount);
    void launchWeapon();

private:
    void onEnable() override;
    void onPhysicsStep() override;

    Ref<physics::Body> body_;
    Vec2 axes_;
    float climb_ = 0;  ///< The share of `climbSpeed` that it aims for.

    DESCRIBED(Flight);
};

/// Shows one of several cameras at a time, starting with the first.
class FlightView final : public Component {
public:
    List<Ref<Object>> cameras;

    void switchCamera();

private:
    void onStart() override { showOnly(cameras, current_); }

    int current_ = 0;

    DESCRIBED(FlightView);
};

}  // namespace kits
