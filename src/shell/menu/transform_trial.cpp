/*
 * Offers the Transform mode from a panel, and can set the city scene up for a test. Where their
 * switches ask for it, both write the chosen mode and level between a `LoadData` and a `SaveData`.
 * The panel closes in two steps, by its timer or by the skip button: its animator starts first and
 * the panel is hidden later.
 */
#include "shell/menu/transform_trial.h"

#include "platform/animation/animator.h"
#include "platform/services/settings.h"
#include "progress/city_record.h"
#include "progress/keys.h"
#include "progress/modes.h"

namespace {

using progress::GameMode;

constexpr float kClosingSeconds = 3;

void chooseCityMode(GameMode mode) {
    progress::setCurrentMode(mode);
    settings::setInt(keys::kRescueGame, mode == GameMode::Shoot ? 1 : 2);
    Data::followCurrentMode();
}

}  // namespace

COMPONENT(Code_TryThis, Component) {
    FIELDS(Main, Fly, Level, Bg_TryThis_Active, Bg_TryThis_Pannel, Bg_TryThis_Load, Bg_Auto, Bg_TryThis_Timer);
    OPERATIONS(Btn_TryThis_Now, Btn_TryThis_Skip, _tt_Off, _off);
}

void Code_TryThis::onEnable() {
    if (!Main) return;
    hide(Bg_TryThis_Load);
    if (!Bg_TryThis_Active) {
        _tt_Off();
        return;
    }
    show(Bg_TryThis_Pannel);
    if (Bg_Auto) callAfter(Bg_TryThis_Timer, &Code_TryThis::_tt_Off);
}

void Code_TryThis::_tt_Off() {
    // The skip button can come before the timer; without this the timer would start the closing a
    // second time.
    cancelCalls(&Code_TryThis::_tt_Off);
    if (const auto closing = Bg_TryThis_Pannel->get<anim::Animator>()) closing->setEnabled(true);
    callAfter(kClosingSeconds, &Code_TryThis::_off);
}

void Code_TryThis::Btn_TryThis_Now() {
    if (Fly) {
        Data::LoadData();
        chooseCityMode(GameMode::Transform);
        // Keeps the stored number within the levels: one equal to `kCityLevels` gives the last,
        // `kCityLevels - 1`.
        Level = math::clamp(settings::getInt(keys::kTransformUnlocked), 0, progress::kCityLevels - 1);
        Data::get().selectedLevel = Level;
        // Saved before `Bg_TryThis_Load` is shown, as that opens the game.
        Data::SaveData();
    }
    hide(Bg_TryThis_Pannel);
    show(Bg_TryThis_Load);
}

COMPONENT(Test_GP, Component) { FIELDS(Shooting, Trasformer, Test, Level); }

void Test_GP::onCreate() {
    Data::LoadData();
    if (Test) {
        if (Shooting) chooseCityMode(GameMode::Shoot);
        // With both switches on, Transform wins because it is chosen last.
        if (Trasformer) chooseCityMode(GameMode::Transform);
        Data::get().selectedLevel = Level;
        settings::setInt(keys::kShootUnlocked, Level);
        settings::setInt(keys::kTransformUnlocked, Level);
    }
    Data::SaveData();
}
