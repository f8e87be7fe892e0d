/*
 * Passes each stored setting through its own setter on creation, so that the markers and the sound
 * switches agree with the store from the start.
 */
#include "shell/settings/settings_panel.h"

#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "progress/keys.h"
#include "shell/settings/sound_switches.h"

namespace {

constexpr auto kGraphics = "Grafic";

/// A value without a marker changes nothing.
void choose(const char* key, int value, const List<Ref<Object>>& markerOfValue) {
    // The value is the index of its marker: 3 with three graphics markers is ignored, and the old
    // setting stays.
    if (!markerOfValue.has(value)) return;
    settings::setInt(key, value);
    showOnly(markerOfValue, value);
}

}  // namespace

COMPONENT(Setting_Check, Component) {
    FIELDS(gLow, gMid, gHi, Vi_On, Vi_Off, Vf_On, Vf_Off, M_On, M_Off);
    OPERATIONS(Set_G_Low, Set_G_Mid, Set_G_Hig, Set_Vib_Off, Set_Vib_On, Set_Vfx_On, Set_Vfx_Off);
    OPERATIONS(Set_Music_On, Set_Music_Off, Vibrating);
}

void Setting_Check::onCreate() {
    setGraphics(settings::getInt(kGraphics));
    setVibration(settings::getInt(keys::kVibrationOn));
    setEffectsOff(settings::getInt(keys::kEffectsOff));
    setMusicOff(settings::getInt(keys::kMusicOff));
}

void Setting_Check::setGraphics(int value) { choose(kGraphics, value, {gLow, gMid, gHi}); }

// Markers are listed by stored value. Here 1 means on, so the off marker comes first; the effects
// and music keys store 1 for off, so theirs run the other way.
void Setting_Check::setVibration(int value) { choose(keys::kVibrationOn, value, {Vi_Off, Vi_On}); }

void Setting_Check::setEffectsOff(int value) {
    choose(keys::kEffectsOff, value, {Vf_On, Vf_Off});
    // Follows the store, so the buttons are updated after the new value is in place.
    Btn_Click::applyToButtons();
}

void Setting_Check::setMusicOff(int value) {
    choose(keys::kMusicOff, value, {M_On, M_Off});
    // There may be no `Music_Click` instance, and then the setting is only stored.
    if (Music_Click::inst) Music_Click::inst->Click();
}

void Setting_Check::Vibrating() { device::vibrate(); }
