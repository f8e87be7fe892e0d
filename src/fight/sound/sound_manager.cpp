/*
 * Holds the clips and sources for the screens' music, button sounds, results and hits, and plays a
 * clip by swapping it into the source of its kind. A new sound therefore replaces the one before
 * it on the same source. The instance registers itself on creation, and the free click function
 * reaches it from there. The two switches are kept in the stored settings.
 */
#include "fight/sound/sound_manager.h"

#include "fight/sound/audio_player.h"
#include "platform/audio/listener.h"
#include "platform/services/settings.h"

namespace {

/// Flips a stored switch, and tells whether it now says "off".
bool toggleOff(const char* key) {
    // A stored 1 means off. From 0 the call stores 1 and returns true; the next call stores 0 and
    // returns false.
    const bool off = settings::getInt(key) != 1;
    settings::setInt(key, off ? 1 : 0);
    return off;
}

}  // namespace

COMPONENT(SoundManagerVq, Component) {
    FIELDS(BgSource, Splash, MM, MS, PS, LS, GP, EP, SP, StP, LoadingClip, PauseS);
    FIELDS(BtnSorce, PlayS, Ok, Select, Next, Normal, Yes, No, Close, PickCoins);
    FIELDS(WinFailSource, WinSounds, FailSound, PlayerHitSound, Hits);
    OPERATIONS(BtnClick, NormalBtn, SelectBtn, CloseBtn, WinFail, PlayerHit, MusicOnOff, SoundOnOff);
}

void SoundManagerVq::onCreate() {
    Instance = this;
    // These two sources ignore the listener, so switching the sound off, which sets the listener's
    // volume to 0, leaves music and results audible.
    for (const Ref<audio::Source>& source : {WinFailSource, BgSource}) {
        source->ignoreListenerVolume = true;
        source->ignoreListenerPause = true;
    }
}

void SoundManagerVq::SetBgSound(const Clip& clip) { fight::playClip(*BgSource, clip); }

void SoundManagerVq::SetBgSound(PanelType panel) {
    switch (panel) {
        case PanelType::MainMenu:
            return SetBgSound(MM);
        case PanelType::ModeSelection:
            return SetBgSound(MS);
        case PanelType::PlayerSelection:
            return SetBgSound(PS);
        case PanelType::LevelSelection:
            return SetBgSound(LS);
        // Other panels leave the current music playing.
        default:
            return;
    }
}

void SoundManagerVq::BtnClick(const Clip& clip) { fight::playClip(*BtnSorce, clip); }

void SoundManagerVq::WinFail(bool win) {
    if (win) WinFailSource->loop = true;
    fight::playClip(*WinFailSource, win ? WinSounds : FailSound);
}

void SoundManagerVq::PlayerHit() { fight::playClip(*PlayerHitSound, fight::anyOf(Hits)); }

void SoundManagerVq::MusicOnOff() { BgSource->mute = toggleOff("MusicStatus"); }

void SoundManagerVq::SoundOnOff() { audio::setListenerVolume(toggleOff("SoundStatus") ? 0 : 1); }

void fight::click(SoundManagerVq::Clip SoundManagerVq::*clip) {
    // The clip is given as a member pointer, so callers can name a button sound without holding
    // the manager.
    if (SoundManagerVq* manager = SoundManagerVq::Instance.get()) manager->BtnClick(manager->*clip);
}
