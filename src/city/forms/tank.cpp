/*
 * Rolls the treads, turns the turret and switches between the chase camera and the one on the
 * turret. Each late frame copies the reference wheel's rotation to the extra wheels, scrolls the
 * tread textures by the body's speed and reads the turret buttons from the shared input flags.
 */
#include "city/forms/tank.h"

#include "city/forms/lift.h"
#include "city/forms/player_form.h"
#include "city/weapons/weapon_input.h"
#include "platform/physics/body.h"

namespace {
/// So near that the chase camera draws nothing.
constexpr float kBlindFarClip = 0.5f;
}  // namespace

COMPONENT(TankMiniController, Component) {
    FIELDS(iLeft, iRight, Temp, ExtraWheels, ReferenceWheel, tankTreadMesh, tankTreadMesh2, treadSpeed, treadOffset,
           Hull, HullRotationSpeed, hullCamera, Tank_Camera, isHullCamera, farview, player);
    OPERATIONS(switchCamera);
}

bool TankMiniController::isInMenu() const { return player->isPlayerInMainMenu; }

void TankMiniController::onCreate() {
    player = sibling<Player>();
    // Must be read before `useHullCamera` first shortens the clip, or the short value would be
    // restored later. In the menu it stays 0, so it is not restored there.
    if (!isInMenu()) farview = Tank_Camera->farClip;
}

void TankMiniController::onDisable() {
    if (Temp) object().setPoseOf(*Temp);
}

void TankMiniController::useHullCamera(bool used) {
    isHullCamera = used;
    setShown(hullCamera->object(), used);
    if (used) {
        Tank_Camera->farClip = kBlindFarClip;
    } else if (!isInMenu()) {
        Tank_Camera->farClip = farview;
    }
}

void TankMiniController::onLateFrame() {
    for (const Ref<Object>& wheel : ExtraWheels) wheel->setRotation(ReferenceWheel->rotation());
    rollTreads();
    turnTurret();
}

void TankMiniController::rollTreads() {
    // Only speed along the tank's own length counts. At 2 forward, a `treadSpeed` of 10 and a step
    // of 0.02, the offset drops by 0.4.
    treadOffset -= object().directionToLocal(sibling<physics::Body>()->velocity).z * treadSpeed * timing::delta();
    for (const auto& tread : {tankTreadMesh, tankTreadMesh2}) {
        if (tread) tread->materials[0]->offset = {0, treadOffset};
    }
    if (treadOffset < -1) treadOffset = 0;
}

void TankMiniController::turnTurret() {
    const bool left = CustomInput::flags->HullLeft;
    // Left wins when both are held, so one button at most is lit.
    const bool right = !left && CustomInput::flags->HullRight;
    city::showHeld(iLeft, left);
    city::showHeld(iRight, right);
    if (left || right) Hull->rotate(HullRotationSpeed * (right ? timing::delta() : -timing::delta()));
}
