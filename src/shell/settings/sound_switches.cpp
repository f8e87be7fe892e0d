/*
 * Turns stored sound switches into enabled sources, played clicks and timed reveals. The settings
 * hold "off" flags, so 0 means that sound is on. Music rereads its flag on a timer, while the
 * effects source reads it once, at creation.
 */
#include "shell/settings/sound_switches.h"

#include "platform/audio/source.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "progress/keys.h"

namespace {

constexpr float kMusicCheckPeriod = 1;

void applySetting(const Object& speaker, const char* offKey) {
    const int off = settings::getInt(offKey);
    // Any value other than 0 or 1 leaves the source as it was.
    if (off == 0 || off == 1) speaker.get<audio::Source>()->setEnabled(off == 0);
}

}  // namespace

COMPONENT(Music_Click, Component) { OPERATIONS(Click); }

void Music_Click::onCreate() {
    inst = this;
    Click();
}

void Music_Click::Click() {
    applySetting(object(), keys::kMusicOff);
    rearm(kMusicCheckPeriod, &Music_Click::Click);
}

COMPONENT(VFX_Click, Component) { FIELDS(VFX); }

void VFX_Click::onCreate() { applySetting(*VFX, keys::kEffectsOff); }

COMPONENT(Btn_Click, Component) { OPERATIONS(Click); }

void Btn_Click::Click() {
    if (settings::getInt(keys::kEffectsOff) == 0) sibling<audio::Source>()->play();
}

void Btn_Click::applyToButtons() { ui::Button::silent = settings::getInt(keys::kEffectsOff) != 0; }

COMPONENT(inapp_Sound, Component) { FIELDS(Active, Sound, wait, cunT); }

void inapp_Sound::onEnable() {
    // The step increments before it shows, so starting at -1 makes the first object index 0.
    cunT = -1;
    if (Active) return;
    hideAll(Sound);
    step();
}

// Without this, a pending step would go on revealing objects after the disable.
void inapp_Sound::onDisable() { cancelAllCalls(); }

void inapp_Sound::step() {
    if (!Sound.has(++cunT)) return;
    show(Sound[cunT]);
    callAfter(wait, &inapp_Sound::step);
}
