/*
 * Passes requests from films and calls on to the level's manager, checking on each call that there
 * is one.
 */
#include "rescue/films/hand_over.h"

#include "platform/audio/source.h"
#include "rescue/level/game_manager.h"

namespace films {

void requestSkip() {
    if (GameManager::instance) GameManager::instance->skip();
}

void writeInstruction() {
    if (GameManager::instance) GameManager::instance->showInstruction();
}

void showInstructionPanel() {
    if (GameManager::instance) show(GameManager::instance->InstructionPannel);
}

void setRinging(bool ringing) {
    if (!GameManager::instance || !GameManager::instance->CallSound) return;
    const Ref<Object> ringer = GameManager::instance->CallSound;
    // A ringer without a sound source is still shown or hidden.
    if (const Ref<audio::Source> source = ringer->get<audio::Source>()) source->setEnabled(ringing);
    setShown(ringer, ringing);
}

}  // namespace films
