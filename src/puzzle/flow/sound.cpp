/*
 * Plays the puzzle's sounds behind one shared switch, the controller's soundEnabled. The button
 * changes that switch, the stored setting and its own picture together, so that they agree.
 */
#include "puzzle/flow/sound.h"

#include "platform/audio/source.h"
#include "platform/render/texture.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "puzzle/controller.h"

COMPONENT(SoundManager, Component) {
    FIELDS(moveTileSound, star1Sound, star2Sound, star3Sound, pathCompletedSound);
    FIELDS(hintSound, scoreSound, goalSound, music);
}

void SoundManager::PlaySound(Ref<audio::Source> source) {
    if (GameManager_RollBall::soundEnabled) source->play();
}

COMPONENT(SoundButton, Component) {
    FIELDS(soundButtonEnabled, soundButtonDisabled, soundSetting);
    OPERATIONS(ToggleSoundButton, LoadSoundButtonImage);
}

void SoundButton::onStart() {
    // On a first run the missing setting is written as 1, so sound begins switched on.
    if (!settings::has(soundSetting)) {
        settings::setInt(soundSetting, 1);
        GameManager_RollBall::soundEnabled = true;
    }
    showState(settings::getInt(soundSetting) == 1);
}

void SoundButton::ToggleSoundButton() {
    const bool on = !GameManager_RollBall::soundEnabled;
    GameManager_RollBall::soundEnabled = on;
    settings::setInt(soundSetting, on ? 1 : 0);
    if (on) {
        SoundManager::play(&SoundManager::music);
    } else {
        // PlaySound reads the switch only when a sound starts, so music that is already playing
        // has to be stopped here.
        SoundManager::instance->music->stop();
    }
    LoadSoundButtonImage();
}

void SoundButton::LoadSoundButtonImage() { showState(GameManager_RollBall::soundEnabled); }

void SoundButton::showState(bool on) { sibling<ui::Image>()->picture = on ? soundButtonEnabled : soundButtonDisabled; }
