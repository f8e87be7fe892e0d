#pragma once

#include <span>

#include "platform/physics/body.h"
#include "platform/physics/colliders.h"

namespace physics {

/// One place where two colliders touch.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< From the other collider toward one's own: up when standing on the ground.
};

/// Two solid colliders in touch, as one of them sees it. It lasts only for the call that it is given to.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 relativeVelocity;                 ///< Of the other against one's own, from before the impact.
    std::span<const ContactPoint> points;  ///< The deepest first. Empty only on exit.
};

/// Inherit this to hear of contacts, after each physics step. They go to both sides: to the collider's object and to
/// its body's object, disabled components included. Hiding or destroying a collider gives no exit.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    // One of the two is a trigger, and at least one has a body.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    // Both are solid, and at least one has a body that is not kinematic.
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace physics
