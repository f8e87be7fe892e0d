#pragma once

#include "city/forms/lift.h"
#include "platform/audio/source.h"
#include "platform/physics/body.h"
#include "platform/physics/listeners.h"

/// Flies the helicopter and the flying car: the stick turns, pushes and tilts the body, and two buttons lift it.
class HelicopterController : public Component, public city::Lift, public physics::ContactListener {
public:
    Ref<Object> thIs;  ///< Carries the body and the engine's sound.
    Ref<Object> CoM;   ///< Marks the centre of mass.
    Shared<audio::Sound> crashSound;
    float TurnForce = 0;
    float ForwardForce = 0;
    float ForwardTiltForce = 0;      ///< Degrees at full stick.
    float TurnTiltForce = 0;         ///< Degrees at full stick.
    float turnTiltForcePercent = 0;  ///< One more than the share of the turn that is left at full speed.
    Vec2 hMove;
    Vec2 hTilt;
    float hTurn = 0;

    void Now_Up(int value) { press(Up, value); }
    void Now_Down(int value);

private:
    void onEnable() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const physics::Collision& collision) override;
    void turn();
    void tilt();

    Ref<physics::Body> rb;
    Ref<audio::Source> auDs;
    DESCRIBED(HelicopterController);
};
