#pragma once

#include "platform/core/component.h"

namespace physics2d {

/// Joins the colliders at and below its object, and unless it is kinematic lets them fly and fall.
class Body : public Component {
public:
    bool kinematic = false;
    bool frozen = false;  ///< Constrained to stay where it is.
    float mass = 1;
    float inertia = 1;
    float gravityScale = 1;
    Vec2 velocity;
    float spin = 0;  ///< Degrees a second, anticlockwise.

    // A kinematic body drops these.
    void addImpulse(Vec2 impulse);
    void addTorqueImpulse(float impulse);

private:
    void onFrame() override;

    DESCRIBED(Body);
};

}  // namespace physics2d
