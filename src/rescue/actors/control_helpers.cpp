/*
 * Ties stick input, driving input, the siren, the landing pose and the engine volume to objects
 * being enabled and disabled. The parts that reach into the rescue level ask runningRescue()
 * first, so they do nothing outside a rescue game or while scenes unload.
 */
#include "rescue/actors/control_helpers.h"

#include "platform/audio/source.h"
#include "platform/kits/car/car.h"
#include "platform/kits/touch/stick.h"
#include "platform/services/settings.h"
#include "progress/keys.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"

namespace {

constexpr float kResetLift = 0.75f;

constexpr float kVolumePeriod = 0.1f;
constexpr float kSilent = 0.001f;
constexpr float kIdleVolume = 0.2f;
constexpr float kVolumeRise = 0.01f;
constexpr float kVolumeFall = 0.09f;

/// The level manager while a rescue game runs; otherwise absent.
Ref<GameManager> runningRescue() {
    return rescue::isRescueGame() && !scenes::unloading() ? GameManager::instance : nullptr;
}

}  // namespace

COMPONENT(JoystickBindingOnOff, Component) {}

void JoystickBindingOnOff::setFeeding(bool on) {
    if (const Ref<kits::Stick> stick = sibling<kits::Stick>()) stick->setFeeding(on);
}

COMPONENT(CarInputSwitch, Component) { FIELDS(m); }

void CarInputSwitch::onCreate() { m = settings::getInt(keys::kRescueGame); }

void CarInputSwitch::acceptInput(bool on) {
    const Ref<GameManager> game = runningRescue();
    if (game && game->Ambulance) game->Ambulance->get<kits::Car>()->acceptsInput = on;
}

COMPONENT(Amb_Sound, Component) {}

void Amb_Sound::onEnable() {
    if (const Ref<GameManager> game = runningRescue()) game->asoff();
}

void Amb_Sound::onDisable() {
    if (const Ref<GameManager> game = runningRescue()) game->ason();
}

COMPONENT(ResetCarPos, Component) {}

// It keeps its heading: a level rotation would turn every ambulance that takes off to the north.
void ResetCarPos::onDisable() {
    // Only the flattened forward direction feeds the new rotation, so the heading survives while
    // the tilt is dropped.
    object().setPose(object().position() + math::kUp * kResetLift, math::lookRotation(math::flat(object().forward())));
}

COMPONENT(Race_UpDown, Component) {
    FIELDS(Race, Break, Nos, vol);
    OPERATIONS(Speed_inc, Speed_dec, NoSs, Task);
}

void Race_UpDown::Task() {
    // Each 0.1 s step adds 0.01 or takes 0.09, so climbing from 0.2 to 1 lasts about eight seconds
    // and fading back under one. The limit is tested before the step, so a fade from 0.25 ends at
    // 0.16. A volume of 0 does not rise.
    if (Race && vol > kSilent && vol <= 1) {
        vol += kVolumeRise;
    } else if (Break && vol > kIdleVolume) {
        vol -= kVolumeFall;
    }
    sibling<audio::Source>()->volume = vol;
    rearm(kVolumePeriod, &Race_UpDown::Task);
}

void Race_UpDown::Speed_inc() {
    const bool heard = settings::getInt(keys::kMusicOff) == 0;
    sibling<audio::Source>()->setEnabled(heard);
    // With the music setting off, the pedals keep their last state.
    if (heard) setPedals(true, false);
}

void Race_UpDown::setPedals(bool racing, bool boosting) {
    Race = racing;
    // Boosting through NoSs passes false for racing, so it fades the engine sound just as
    // releasing the pedal does.
    Break = !racing;
    Nos = boosting;
}
