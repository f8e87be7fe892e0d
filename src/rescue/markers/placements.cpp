/*
 * Shows, places or turns single objects according to the row, the hero or the stored level. Most
 * act once at start or on each enabling, while LookAtPatient works every frame and Flash_Effect
 * keeps a timer going.
 */
#include "rescue/markers/placements.h"

#include "platform/render/camera.h"
#include "platform/services/settings.h"
#include "progress/keys.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"

namespace {

constexpr float kFastFieldOfView = 65;
constexpr float kSpeedCheckPeriod = 0.5f;
constexpr auto kTarget = "LookTarget";

}  // namespace

COMPONENT(AssignDrivingCar, Component) { FIELDS(car); }

COMPONENT(On_Patient, Component) { FIELDS(patient); }

void On_Patient::onStart() { show(patient[GameManager::instance->LevelCount]); }

COMPONENT(LookAtPatient, Component) {}

void LookAtPatient::turn() {
    // The search waits for the manager and then happens once. A row without a casualty counts as
    // searched too, so a casualty set later is not picked up.
    if (!sought_ && GameManager::instance) {
        sought_ = true;
        if (const Ref<Object> patient = GameManager::instance->record().Patient) target_ = patient->findChild(kTarget);
    }
    if (target_) object().lookAt(target_->position());
}

COMPONENT(Flash_Effect, Component) {
    FIELDS(cm);
    OPERATIONS(chk);
}

void Flash_Effect::chk() {
    // Armed before the return below, so the check goes on repeating whatever the game is.
    callAfter(kSpeedCheckPeriod, &Flash_Effect::chk);
    if (!rescue::isRescueGame()) return;
    if (cm->fieldOfView > kFastFieldOfView) {
        GameManager::instance->Fast_Effect_ON();
    } else {
        GameManager::instance->Fast_Effect_Off();
    }
}

COMPONENT(which_on, Component) { FIELDS(Robot, Spider); }

void which_on::onStart() {
    // The same choice with its arguments swapped gives the hero that was not picked.
    hide(rescue::chosenHero(Spider, Robot));
    show(rescue::chosenHero(Robot, Spider));
}

COMPONENT(VehicleCamPos, Component) { FIELDS(cam, camPos); }

COMPONENT(SetRoboPos, Component) { FIELDS(roboPos); }

COMPONENT(OffPillar, Component) { FIELDS(pillar); }

void OffPillar::onStart() { setShown(pillar, settings::getInt(keys::kCityRescueLevel) != 0); }
