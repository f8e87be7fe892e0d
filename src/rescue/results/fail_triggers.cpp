/*
 * Turns trigger contacts into a lost level: water fails it after a short sinking time, the stunt
 * check at once.
 */
#include "rescue/results/fail_triggers.h"

#include "platform/physics/colliders.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"
#include "rescue/results/ui_handler.h"

namespace {

constexpr float kSinkingSeconds = 0.5f;

}  // namespace

COMPONENT(FailCheck, Component) {}

void FailCheck::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Water")) return;
    // Stopped first, so the clock doesn't run on during the half second of sinking.
    GameManager::instance->TimeCount = false;
    // Armed on the UI handler, so the failure doesn't depend on this object's own timers.
    Ui_Handler::instance->callAfter(kSinkingSeconds, &Ui_Handler::GameFail);
}

COMPONENT(StuntFailCheck, Component) {}

void StuntFailCheck::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("Player") && (rescue::isRescueGame() || rescue::isStuntGame())) Ui_Handler::instance->GameFail();
}
