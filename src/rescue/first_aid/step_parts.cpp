/*
 * Carries the rescuer from step to step: an appearing work point redirects the guide arrows, and
 * the step-done panel waits five seconds before it calls `NextWorking`.
 */
#include "rescue/first_aid/step_parts.h"

#include "rescue/actors/ambulance.h"
#include "rescue/actors/guide_arrow.h"
#include "rescue/actors/rescuer.h"
#include "rescue/level/game_manager.h"

namespace {

constexpr float kPanelSeconds = 5;

}  // namespace

COMPONENT(WorkingCheck, Component) { FIELDS(once); }

void WorkingCheck::onEnable() {
    const GameManager& game = *GameManager::instance;
    destroyNow(game.newWorkingCollider);
    game.hands()->Arrow->get<AmbulanceArrow>()->target = object();
    // A level may have no ambulance; the rescuer's arrow is aimed either way.
    if (game.Ambulance) game.ambulance()->Arrow->get<AmbulanceArrow>()->target = object();
}

COMPONENT(OffWorkingPanel, Component) { OPERATIONS(OffIt); }

void OffWorkingPanel::onEnable() { callAfter(kPanelSeconds, &OffWorkingPanel::OffIt); }

void OffWorkingPanel::OffIt() {
    if (!object().active()) return;
    // Hidden first, as the next step may show this panel again.
    hide(object());
    GameManager::instance->NextWorking();
}
