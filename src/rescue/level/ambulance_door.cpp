#include "rescue/level/ambulance_door.h"

#include "platform/physics/colliders.h"
#include "platform/services/settings.h"
#include "rescue/level/game_manager.h"
#include "rescue/level/stage_keys.h"

COMPONENT(Level_Deside, Component) {
    FIELDS(Parent, Map, Door_Open_Button, UI, val);
    OPERATIONS(callme, Level);
}

void Level_Deside::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Player")) return;
    val = settings::getInt(rescue::kStageKey);
    hideAll(UI);
    show(Door_Open_Button);
}

void Level_Deside::onTriggerExit(physics::Collider& other) {
    if (!other.hasTag("Player")) return;
    showAll(UI);
    hide(Door_Open_Button);
}

void Level_Deside::Level() {
    val = settings::getInt(rescue::kStageKey);
    hide(Door_Open_Button);
    sibling<physics::CapsuleCollider>()->setEnabled(false);
    // Enter_Amb reads this key to decide whether to board, so it must be written before GamePlay
    // runs.
    settings::setInt(rescue::kStageKey, rescue::kBoarded);
    // Hidden first, so that the real ambulance does not meet its stand-in in the step before that is gone.
    hide(Parent);
    GameManager::instance->GamePlay();
    showAll(UI);
    destroy(Parent);
}
