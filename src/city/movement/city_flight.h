#pragma once

#include "movement/behaviours/flight_behaviour.h"

namespace render {
class Particles;
}

/// The city's flight behaviour: level flight above a least height, with buttons to climb and to sink.
class FlyBehaviournew : public FlightBehaviour {
public:
    float InitialHeight = 45;
    float MaximumHeight = 175;
    float RobotUpForce = 10;  ///< Metres a second, up or down.
    float HorizantalSpeed = 0.01f;
    float VerticalSpeed = 100;  ///< The acceleration at full stick.
    float TurnSmoothness = 1;
    List<Ref<render::Particles>> JetParticles;
    Ref<Object> MissileWeaponObject;  ///< Shown in flight.

    void Fly();
    void LocalFixedUpdate() override;

private:
    void keepHeight();
    /// Turns towards where the stick points, and gives that direction.
    Vec3 face(float horizontal, float vertical);

    DESCRIBED(FlyBehaviournew);
};
