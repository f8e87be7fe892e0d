/*
 * Flies the helicopter with forces on the body of `thIs`. The buttons only set `Up` and `Down`;
 * each physics step then lifts, reads the stick, sets the engine's pitch, turns, pushes forward
 * and tilts, in that order.
 */
#include "city/forms/helicopter.h"

#include "platform/input/input.h"

namespace {
constexpr float kClimbPitchBase = 0.6f;
}

COMPONENT(HelicopterController, Component) {
    FIELDS(iUp, iDown, UpLocation, Up, Down, Up_Speed, Down_Speed, Set_Up_Value, Set_min_Y_Value);
    FIELDS(thIs, CoM, crashSound, TurnForce, ForwardForce, ForwardTiltForce, TurnTiltForce, turnTiltForcePercent, hMove,
           hTilt, hTurn);
    OPERATIONS(Now_Up, Now_Down);
}

void HelicopterController::onEnable() {
    UpLocation = true;
    press(Up, 0);
    rb = thIs->get<physics::Body>();
    auDs = thIs->get<audio::Source>();
}

void HelicopterController::Now_Down(int value) {
    // Below `Set_Up_Value` a press to descend is ignored, but a release still gets through, so
    // `Down` cannot stay held.
    if (value != 1 || object().position().y >= Set_Up_Value) press(Down, value);
}

void HelicopterController::onPhysicsStep() {
    lift(object());
    hMove = {input::axis("Horizontal"), input::axis("Vertical")};
    // With a `Set_Up_Value` of 30 the pitch is sin(30 degrees) + 0.6 = 1.1 while a button is held.
    auDs->pitch = Up || Down ? std::sin(Set_Up_Value * math::kDegToRad) + kClimbPitchBase : 1;
    turn();
    // Pulling the stick back gives no reverse thrust. Multiplying by the mass makes the
    // acceleration independent of it.
    rb->addLocalForce(math::kForward * std::max(0.0f, ForwardForce * hMove.y * rb->mass));
    tilt();
    if (CoM) rb->setCenterOfMass(thIs->pointToLocal(CoM->position()));
}

void HelicopterController::turn() {
    const float atSpeed = hMove.x * (turnTiltForcePercent - std::abs(hMove.y));
    // Forward input shifts the turn towards `atSpeed`: with a `turnTiltForcePercent` of 1.5, full
    // forward leaves half the turn of a hover.
    const float target = TurnForce * math::lerp(hMove.x, atSpeed, hMove.y);
    hTurn = math::lerp(hTurn, target, timing::kPhysicsStep * TurnForce);
    rb->addLocalTorque(math::kUp * (hTurn * rb->mass));
}

void HelicopterController::tilt() {
    hTilt = math::lerp(hTilt, hMove * Vec2{TurnTiltForce, ForwardTiltForce}, timing::delta());
    // The heading is kept as it is, because the torque from `turn` governs it.
    thIs->setLocalEulerAngles({hTilt.y, thIs->localEulerAngles().y, -hTilt.x});
}

void HelicopterController::onCollisionEnter(const physics::Collision& collision) {
    if (collision.other.hasTag("Buildings")) auDs->playOneShot(crashSound);
}
