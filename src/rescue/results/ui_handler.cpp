/*
 * Takes a level from its outcome to the next scene. A win or a fail first has to pass `decide`,
 * then stops the clocks, records its panel in `countActive` or pays the prize, and shows an end
 * sequence or a panel. The buttons of those panels lead to `Next`, `GameRestart` or a way home,
 * which report an event and load a scene. Pausing is no outcome: it can be undone by `Resume`, and
 * does nothing once the level is decided.
 */
#include "rescue/results/ui_handler.h"

#include <cmath>

#include "ads/analytics.h"
#include "platform/physics/body.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "progress/coin_text.h"
#include "progress/coins.h"
#include "progress/keys.h"
#include "progress/modes.h"
#include "rescue/actors/flying_ambulance.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"
#include "rescue/level/stage_keys.h"
#include "rescue/level/stunt_run.h"
#include "rescue/results/level_clock.h"
#include "shell/results/level_counters.h"

using progress::RescueGame;

namespace {

constexpr int kPrize = 1800;
constexpr int kLastLevel = progress::kRescueLevels - 1;

// The values of `countActive`.
constexpr int kWinPanel = 0;
constexpr int kFailPanel = 1;
constexpr int kPausePanel = 2;

/// Unlocks the next level when the one just won was the highest.
void raiseLock() {
    const auto stored = progress::rescueKeys();
    if (!stored) return;
    const int won = rescue::isStuntGame() ? StuntRun::current->level() : rescue::chosenLevel();
    const int lock = settings::getInt(stored->unlocked);
    // Levels count from 0 here. With the lock at 3, winning level 3 raises it to 4, while
    // replaying level 1 changes nothing. The second test keeps the lock from passing the last
    // level.
    if (won == lock && lock < kLastLevel) settings::setInt(stored->unlocked, lock + 1);
}

void stopPlay() {
    GameManager& game = *GameManager::instance;
    hideAll({game.PlayerCanvas, game.VehicleCanvas});
    game.TimeCount = false;
}

void freezeStuntCar(bool frozen) {
    if (!rescue::isStuntGame() || !StuntRun::current) return;
    // The car can still be unset, because the stunt manager picks it only when it sets the level
    // up, up to a second after the scene opens.
    if (const Ref<Object> car = StuntRun::current->car()) car->get<physics::Body>()->setKinematic(frozen);
}

}  // namespace

COMPONENT(Ui_Handler, Component) {
    FIELDS(Auto_Rest, This_Scene, Back_Scene, Complete_Pannel, Fail_Pannel, Pause_Pannel, City_EndCS, Ani_EndCS,
           countActive, Game_Pause_Obj, _FBE_Lvl, Prize_Amount);
    OPERATIONS(GameCompleted, GameCompletedM3, Level_Done, GameFail, GamePause, CheckPannel, Resume, Next, GameRestart,
               PauseRestart, home_CP, home_FP, home_PP);
}

void Ui_Handler::onCreate() {
    instance = this;
    RescueFlow::current = this;
}

void Ui_Handler::onEnable() {
    if (progress::rescueKeys()) _FBE_Lvl = rescue::chosenLevelNumber();
}

bool Ui_Handler::decide() {
    // The exchange sets the flag and returns its old value, so the first caller gets true. Each
    // outcome must ask before it does anything else, or a late second one could pay again or
    // replace the panel.
    if (std::exchange(decided_, true)) return false;
    // The game runs on under the pause panel, so a level can end there.
    hide(Pause_Pannel);
    return true;
}

void Ui_Handler::GameCompleted() {
    if (!decide()) return;
    stopClocks();
    raiseLock();
    countActive = kWinPanel;
    // `stopPlay` and the lines after it use the game manager without a null check, so they are
    // kept to the rescue games here.
    if (rescue::isRescueGame()) {
        stopPlay();
        hideAll({GameManager::instance->VehicleMinimap, GameManager::instance->Ui_RoboFly});
    }
    payAndShowEnd();
}

void Ui_Handler::GameCompletedM3() {
    if (!decide()) return;
    stopClocks();
    if (rescue::isStuntGame()) raiseLock();
    stopPlay();
    hide(GameManager::instance->Ui_RoboFly);
    payAndShowEnd();
}

void Ui_Handler::payAndShowEnd() {
    // Paid even when there is no text to show it in. `decide` has let through one outcome, so this
    // runs once per level.
    coins::add(kPrize);
    if (Prize_Amount) coins::show(Prize_Amount, kPrize);
    showEnd();
}

void Ui_Handler::showEnd() {
    const RescueGame game = progress::rescueGame();
    if (game == RescueGame::City) show(City_EndCS);
    if (game == RescueGame::Animal) setShown(Ani_EndCS, settings::getInt(rescue::kOwnEndKey) != 1);
    // Only a stunt goes straight to the win panel. The city and animal games show their end
    // sequence first, and `Level_Done` has to be called separately after it.
    if (game == RescueGame::Stunt) Level_Done();
}

void Ui_Handler::Level_Done() {
    // A level's own end sequence may have begun just before the clock ran out.
    if (decided_ && countActive == kFailPanel) return;
    if (rescue::isRescueGame()) GameManager::instance->Off_Amb_Sound();
    show(Complete_Pannel);
}

void Ui_Handler::GameFail() {
    if (!decide()) return;
    // The stunt clock would otherwise count on under the fail panel.
    stopClocks();
    countActive = kFailPanel;
    if (rescue::isRescueGame()) {
        hide(GameManager::instance->VehicleMinimap);
        stopPlay();
    }
    show(Fail_Pannel);
    if (settings::getInt(keys::kVibrationOn) == 1) device::vibrate();
}

void Ui_Handler::GamePause() {
    if (decided_) return;
    countActive = kPausePanel;
    if (rescue::isRescueGame()) {
        hide(GameManager::instance->VehicleMinimap);
        // The countdown's next step sees this and does not arm another, so `Resume` has to start
        // it again as well as set the flag.
        GameManager::instance->TimeCount = false;
        hideAll(Game_Pause_Obj);
    }
    freezeStuntCar(true);
    show(Pause_Pannel);
}

void Ui_Handler::Resume() {
    hide(Pause_Pannel);
    if (decided_) return;
    freezeStuntCar(false);
    if (!rescue::isRescueGame()) return;

    GameManager& game = *GameManager::instance;
    show(game.VehicleMinimap);
    game.TimeCount = true;
    const Ref<Object> flyer = game.flyController->MianFlyingAmbulance;
    // The vehicle's controls return only if the player is neither on foot nor flying, so both the
    // player and the flying ambulance must be inactive.
    if (!game.Player->active() && flyer && !flyer->active()) show(game.VehicleCanvas);

    // Showing the clock's object again would start it from the level's full time.
    const Ref<TimerScript> clock = TimerScript::instance;
    // Read before the objects are shown, because enabling the clock overwrites `timeCount`. Paused
    // at 42 of 90 seconds, it jumps to 90 in `showAll` and is put back to 42 by `countDownFrom`.
    const float secondsLeft = clock ? clock->timeCount : 0;
    showAll(Game_Pause_Obj);
    if (clock) clock->countDownFrom(secondsLeft);
}

void Ui_Handler::CheckPannel() {
    if (countActive == kWinPanel) showEnd();
    if (countActive == kFailPanel) show(Fail_Pannel);
    if (countActive == kPausePanel) show(Pause_Pannel);
}

// Can be called twice for one finish: `EndPointCheck` calls it at the line, and `GameCompleted`
// again after the celebration. The stopped clock keeps its `timeCount`, so the second call holds
// the same time. A run of 83.6 seconds is held as 84.
void Ui_Handler::stopClocks() {
    const Ref<TimerScript> levelClock = TimerScript::instance;
    if (levelClock) levelClock->stop();
    // A stunt run's result gives the time that its clock showed; a rescue clock shows the time that was left.
    const bool runTimed = levelClock && rescue::isStuntGame();
    for (const Ref<Reward_Timer>& clock : scenes::findAll<Reward_Timer>()) {
        if (runTimed) {
            clock->holdAt(static_cast<int>(std::lround(levelClock->timeCount)));
        } else {
            clock->GameTime = false;
        }
    }
}

void Ui_Handler::Next() {
    report("_Win");
    timing::setScale(1);
    const auto stored = progress::rescueKeys();
    if (!stored) return;

    if (rescue::chosenLevel() == kLastLevel) {
        if (Auto_Rest && progress::rescueGame() == RescueGame::City) settings::setInt(stored->level, 0);
        analytics::report(rescue::eventPrefix() + "Clear");
        scenes::load(Back_Scene);
        return;
    }
    // The level's number counts from 1 and the stored level from 0, so the number of the level
    // just played is also the index of the next: index 3 has number 4, and 4 is stored. The last
    // level has returned above, so no index past the end is stored.
    const int next = rescue::chosenLevelNumber();
    settings::setInt(stored->level, next);
    // Catches up the lock after a rescue win through `GameCompletedM3`, which leaves it alone. The
    // comparison keeps a replay of an early level from lowering it.
    if (settings::getInt(stored->unlocked) < next) settings::setInt(stored->unlocked, next);
    scenes::load(This_Scene);
}

void Ui_Handler::GameRestart() {
    timing::setScale(1);
    report("_Fail");
    scenes::load(This_Scene);
}

void Ui_Handler::PauseRestart() { scenes::load(This_Scene); }

void Ui_Handler::goHome(const char* eventSuffix) {
    timing::setScale(1);
    report(eventSuffix);
    scenes::load(Back_Scene);
}

void Ui_Handler::report(const char* suffix) const {
    // `_FBE_Lvl` was read on enabling, so the event names the level that was played.
    if (progress::rescueKeys()) analytics::report(fmt::format("{}{}{}", rescue::eventPrefix(), _FBE_Lvl, suffix));
}
