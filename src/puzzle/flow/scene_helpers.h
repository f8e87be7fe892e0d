#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

/// Stores the name of the sky that a button chose.
class ModeSSelection : public Component {
public:
    void ModeSelectionNumber(const std::string& name);

    DESCRIBED(ModeSSelection);
};

/// A pick-up that the player's touch swaps for an effect.
class particleScript : public Component, public physics::ContactListener {
public:
    Ref<Object> particle;

private:
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(particleScript);
};
