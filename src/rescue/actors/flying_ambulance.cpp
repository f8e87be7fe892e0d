/*
 * Swaps an ambulance between its ground and flying objects, and steers the flight. The two
 * handlers switch the controls, carry the position across through Temp, exchange which object is
 * visible and make the map follow it. While the flying object is active, onFrame sets its speed
 * from `ismoving`, a flag that FlyInputDisable clears when it is disabled. PlayerController
 * separately passes the input axes to its own flight kit.
 */
#include "rescue/actors/flying_ambulance.h"

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/kits/flight/flight.h"
#include "rescue/level/game_manager.h"

namespace {

constexpr float kSwitchBand = 100;
constexpr float kSliceBand = 50;

}  // namespace

COMPONENT(FlyingCarController, Component) {
    FIELDS(Temp, MianGroundAmbulance, MianFlyingAmbulance, ambulance, GroundControls, FlyingAmbulance, FlyControls,
           FlyButton, GroundButton, isFly, flyingspeed, Temp_FC, ismoving);
    OPERATIONS(FlyControlsHandler, GroundControlsHandler, DisableAllControls, DisableAllFlyControls, move_forward);
}

void FlyingCarController::onStart() {
    instance = this;
    Temp_FC = FlyingAmbulance[GameManager::instance->VehicleCount];
}

void FlyingCarController::onFrame() {
    if (!MianFlyingAmbulance || !MianFlyingAmbulance->active()) return;
    MianFlyingAmbulance->get<kits::Flight>()->speed = ismoving ? flyingspeed : 0;
}

void FlyingCarController::switchControls(bool flying) {
    isFly = flying;
    // This also hides every entry of FlyingAmbulance, so take-off has to show the current
    // vehicle's entry after this call, not before.
    DisableAllControls();
    showAll(flying ? FlyControls : GroundControls);
    setShown(FlyButton, !flying);
    setShown(GroundButton, flying);
}

void FlyingCarController::FlyControlsHandler() {
    switchControls(true);
    // The pose is copied before the ground ambulance is hidden, because ResetCarPos changes the
    // pose of its object on hiding.
    Temp->setPoseOf(*MianGroundAmbulance);
    MianFlyingAmbulance->setPoseOf(*Temp);
    hide(MianGroundAmbulance);
    showAll({MianFlyingAmbulance, FlyingAmbulance[GameManager::instance->VehicleCount]});
    GameManager::instance->mapFollows(MianFlyingAmbulance);
}

void FlyingCarController::GroundControlsHandler() {
    switchControls(false);
    // Landing carries over the position only, so the ground ambulance keeps its own rotation.
    Temp->setPosition(MianFlyingAmbulance->position());
    MianGroundAmbulance->setPosition(Temp->position());
    hide(MianFlyingAmbulance);
    show(MianGroundAmbulance);
    GameManager::instance->mapFollows(MianGroundAmbulance);
}

void FlyingCarController::DisableAllControls() {
    for (const auto* group : {&FlyingAmbulance, &ambulance, &GroundControls, &FlyControls}) hideAll(*group);
}

void FlyingCarController::DisableAllFlyControls() {
    // Landing shows the ground controls, so they are hidden afterwards to leave neither group on
    // screen.
    GroundControlsHandler();
    hideAll(GroundControls);
}

COMPONENT(FlyInputDisable, Component) { FIELDS(flyController); }

void FlyInputDisable::onDisable() {
    if (flyController) flyController->ismoving = false;
}

COMPONENT(PlayerController, Component) {
    FIELDS(flight, View, Active, SimpleControl, Acceleration, AccelerationSensitivity, controllerTouch, fireTouch,
           switchTouch, sliceTouch, directVelBack, skin, ShowHowto);
    OPERATIONS(shoot, wait);
}

void PlayerController::onStart() {
    flight = sibling<kits::Flight>();
    View = scenes::findFirst<kits::FlightView>();
    // onFrame overwrites directVelocity, so the kit's initial value is kept here to return to
    // whenever simple control is off.
    directVelBack = flight->directVelocity;

    const Vec2 size(screen::size());
    const float half = size.x / 2;
    // On a 1920 by 1080 screen `half` is 960. On the left, switchTouch covers 0 to 100 and
    // controllerTouch 100 to 1080, whose last 50 it shares with sliceTouch; fireTouch is the whole
    // right half.
    controllerTouch = {0, kSwitchBand, half, size.y - kSwitchBand};
    fireTouch = {half, 0, half, size.y};
    switchTouch = {0, 0, half, kSwitchBand};
    sliceTouch = {0, size.y - kSliceBand, half, kSliceBand};
}

void PlayerController::onFrame() {
    if (!Active) return;
    const Vec2 stick{input::axis("Mouse X"), input::axis("Mouse Y")};
    flight->simpleControl = SimpleControl;
    flight->setAxes(stick);
    flight->directVelocity = !SimpleControl && directVelBack;
    // Simple control turns twice as fast: a stick at 0.5, a yawSpeed of 50 and a 0.02 s frame add
    // 1 to the yaw instead of 0.5.
    flight->yaw += (SimpleControl ? 2.0f : 1.0f) * stick.x * timing::delta() * flight->yawSpeed;
    flight->speedUp(stick.y);
}

void PlayerController::shoot() { flight->launchWeapon(); }

COMPONENT(EnemyDead, Component) { FIELDS(ScoreAdd); }

COMPONENT(Plane_AI, Component) {}

COMPONENT(Plane_Player, Component) {}
