#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

/// Fails the level shortly after its object falls into water.
class FailCheck : public Component, public physics::ContactListener {
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(FailCheck);
};

/// A zone that fails the level when the player enters it.
class StuntFailCheck : public Component, public physics::ContactListener {
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(StuntFailCheck);
};
