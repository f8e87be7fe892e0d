#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

/// Destroys its object at its first collision, or after four seconds.
class DestroyThis : public Component, public physics::ContactListener {
public:
    void DestroyIt() { destroy(object()); }
    void onCollisionEnter(const physics::Collision& /*collision*/) override { DestroyIt(); }

private:
    void onStart() override;

    DESCRIBED(DestroyThis);
};

/// Hides a rocket when it hits something. Its first child, the trail, stays where it was, stops smoking and goes
/// once its smoke has faded, so that no part of the rocket is left behind.
class RocketCollision : public Component, public physics::ContactListener {
public:
    Ref<physics::Body> rb;

    void onCollisionEnter(const physics::Collision& collision) override;

private:
    void onStart() override;
    void releaseTrail(const Ref<Object>& trail);

    DESCRIBED(RocketCollision);
};
