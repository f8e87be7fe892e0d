#pragma once

#include "platform/core/component.h"
#include "puzzle/identifiers.h"

namespace audio {
class Source;
}
namespace render {
class Texture;
}

/// Holds the puzzle's sounds and plays them while its sound switch is on.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    Ref<audio::Source> moveTileSound;
    Ref<audio::Source> star1Sound;
    Ref<audio::Source> star2Sound;
    Ref<audio::Source> star3Sound;
    Ref<audio::Source> pathCompletedSound;
    Ref<audio::Source> hintSound;
    Ref<audio::Source> scoreSound;
    Ref<audio::Source> goalSound;
    Ref<audio::Source> music;

    void PlaySound(Ref<audio::Source> source);
    /// Plays one of the scene's sounds: `play(&SoundManager::hintSound)`.
    static void play(Ref<audio::Source> SoundManager::*sound) { instance->PlaySound((*instance).*sound); }

private:
    void onCreate() override { instance = this; }

    DESCRIBED(SoundManager);
};

/// The puzzle's sound switch, on the image that shows its state.
class SoundButton : public Component {
public:
    Shared<render::Texture> soundButtonEnabled;
    Shared<render::Texture> soundButtonDisabled;
    std::string soundSetting = Identifiers::PLAYER_PREFS_SOUND;

    void ToggleSoundButton();
    void LoadSoundButtonImage();

private:
    void onStart() override;
    void showState(bool on);

    DESCRIBED(SoundButton);
};
