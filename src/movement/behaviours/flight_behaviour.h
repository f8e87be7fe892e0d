#pragma once

#include "movement/behaviours/generic_behaviour.h"

/// What the flight behaviours share: taking control from the ground behaviour and giving it back.
class FlightBehaviour : public GenericBehaviour {
public:
    std::string flyButton = "Fly";  ///< The named button that toggles flight.
    float sprintFactor = 2;
    float flightDrag = 2;  ///< The body's drag in the air, which bounds its speed.
    bool fly = false;

    void OnOverride() override;

protected:
    /// False when another behaviour stands in the way.
    bool toggle();
    /// The acceleration factor of this step.
    float sprintBoost() const { return behaviourManager->IsSprinting() ? sprintFactor : 1; }

private:
    void onCreate() override;
    void onFrame() override;
    void standUpright();

    Ref<physics::CapsuleCollider> col;

    DESCRIBED(FlightBehaviour);
};

/// The rescuer's flight: it goes wherever the camera looks.
class FlyBehaviour : public FlightBehaviour {
public:
    float flySpeed = 12;     ///< Metres a second at full stick.
    float takeOffSpeed = 6;  ///< Upwards.

    void FlyToggle();
    void LocalFixedUpdate() override;

private:
    void onStart() override;
    /// Levels the camera once a second while on the ground.
    void chk();
    void levelCamera();

    DESCRIBED(FlyBehaviour);
};
