#pragma once

#include "platform/physics/colliders.h"

namespace physics {

/// A tyre's grip by its slip: `extremumValue` up to `extremumSlip`, then smoothly to the asymptote.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;  ///< Scales the whole curve.

    /// The share of its load that the tyre can push with; at most 2.
    float grip(float slip) const;

    DESCRIBED_DATA(FrictionCurve);
};

/// Where a wheel stood in the last step. In the air it reads as false and holds zeros.
struct WheelContact {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float load = 0;  ///< Newtons.
    float forwardSlip = 0;
    float sidewaysSlip = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// A sprung wheel that carries and drives the nearest body above it. Its object is the top of the suspension travel;
/// it hangs along the body's down and rolls along the body's forward. Fields hold until they are written again.
class Wheel final : public Component {
public:
    float radius = 0.4f;
    float travel = 0.2f;   ///< Of the suspension. The body rests at half of it.
    float spring = 35000;  ///< N/m.
    float damper = 4500;   ///< N s/m.
    float mass = 20;       ///< Only slows changes of spin.
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};
    float motorTorque = 0;  ///< N m.
    float brakeTorque = 0;  ///< N m.
    float steerAngle = 0;   ///< Degrees; positive turns right.

    /// Its own spin, also in the air; positive when it rolls forward.
    float rpm() const;
    void setRpm(float rpm);
    bool isGrounded() const { return static_cast<bool>(contact_); }
    const WheelContact& contact() const { return contact_; }
    /// How far the hub hangs below the wheel's object, 0..travel.
    float hubDrop() const { return travel - math::clamp(compression_, 0, travel); }

private:
    friend class WheelSet;

    void onEnable() override;
    void onDisable() override;

    WheelContact contact_;
    float spin_ = 0;  ///< Radians per second.
    float compression_ = 0;

    DESCRIBED(Wheel);
};

}  // namespace physics
