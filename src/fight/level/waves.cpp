/*
 * Runs a level as a chain of enemy waves. The enemies are hidden at creation and shown wave by
 * wave, and each reported death shortens the current wave's list. An emptied list moves
 * currentWave on and turns the old wall into a gate, and walking through that gate starts the next
 * wave. When the lists are all empty, completeLevel fades out and ends the level.
 */
#include "fight/level/waves.h"

#include <algorithm>

#include "fight/camera/camera_effects.h"
#include "fight/camera/follow_camera.h"
#include "fight/enemies/enemy_ai.h"
#include "fight/enemies/enemy_manager.h"
#include "fight/level/controller.h"
#include "fight/level/level_grid.h"
#include "fight/screens/hints.h"
#include "fight/screens/screen_manager.h"
#include "progress/coins.h"

namespace {

constexpr float kTacticsDelay = 0.1f;
constexpr float kPauseBeforeFade = 1;
constexpr float kFadeSeconds = 2;
constexpr std::int64_t kBonusPerLevel = 100;

}  // namespace

RECORD(EnemyWave) { FIELDS(crateOne, OnEnemiesCount, WaveName, AreaCollider, EnemyList); }

COMPONENT(EnemyWaveSystem, Component) {
    FIELDS(MaxAttackers, EnemyWaves, currentWave, activateSlowMotionOnLastHit, effectDuration, loadNewLevel);
    FIELDS(CallNewWaveOnDeath, DeathCallWave, UI, orignalCam, levelName);
    OPERATIONS(StartNewWave, onUnitDestroy, SetEnemyTactics);
}

void EnemyWaveSystem::onCreate() {
    if (!enabled()) return;
    for (EnemyWave& wave : EnemyWaves) {
        // A wave is complete when its list is empty, so an empty slot left in it would keep the
        // wave from ever ending.
        std::erase_if(wave.EnemyList, [](const Ref<Object>& enemy) { return !enemy; });
        hideAll(wave.EnemyList);
    }
    UI = scenes::findFirst<UIManager>();
}

void EnemyWaveSystem::onEnable() {
    EnemyActions::OnUnitDestroy->add(*this, &EnemyWaveSystem::onUnitDestroy);
    if (const auto controller = FightMode_GameManager::instance) controller->WaveSystemRef = this;
}

void EnemyWaveSystem::onDisable() { EnemyActions::OnUnitDestroy->remove(*this); }

void EnemyWaveSystem::onStart() {
    currentWave = 0;
    if (EnemyWaves.empty()) return;
    updateAreas();
    StartNewWave();
}

void EnemyWaveSystem::updateAreas() {
    // After wave 0 is cleared, currentWave is 1: the wall of wave 0 becomes a trigger that lets
    // the hero pass, and the wall of wave 1 becomes the new limit for the camera.
    if (const auto gate = currentWave > 0 ? EnemyWaves[currentWave - 1].AreaCollider : nullptr) {
        gate->setEnabled(true);
        gate->isTrigger = true;
        gate->object().add<AreaColliderTrigger>()->EnemyWaveSystem = this;
    }
    const Ref<physics::BoxCollider> wall = EnemyWaves[currentWave].AreaCollider;
    if (wall) show(wall->object());
    if (const auto camera = scenes::findFirst<CameraFollowVq>()) camera->CurrentAreaCollider = wall;
    if (const auto pointer = scenes::findFirst<HandPointer>()) pointer->ActivateHandPointer();
}

void EnemyWaveSystem::StartNewWave() {
    if (const auto pointer = scenes::findFirst<HandPointer>()) pointer->DeActivateHandPointer();
    EnemyWave& wave = EnemyWaves[currentWave];
    // A two-step wave comes through here twice. The first pass clears crateOne and shows the first
    // group; the second, called through DeathCallWave, takes the other branch and shows the whole
    // list.
    if (std::exchange(wave.crateOne, false)) {
        for (int i = 0; i < std::min(wave.OnEnemiesCount, wave.EnemyList.count()); ++i) show(wave.EnemyList[i]);
        CallNewWaveOnDeath = true;
        // Clearing first keeps an earlier two-step wave's listener from starting the wave a second
        // time.
        DeathCallWave.clearListeners();
        DeathCallWave.listen(*this, [this] { StartNewWave(); });
        logging::info("First enmey Called");
        // Turns the group size into a mark on the running death count: a group of 2 after 4
        // earlier deaths gives 6.
        wave.OnEnemiesCount += *EnemyAI::EnemyDeathNumber;
    } else {
        showAll(wave.EnemyList);
        logging::info("StartNew Wave call3d");
    }
    callAfter(kTacticsDelay, &EnemyWaveSystem::SetEnemyTactics);
}

void EnemyWaveSystem::SetEnemyTactics() { EnemyManager::SetEnemyTactics(); }

void EnemyWaveSystem::callReinforcementsIfDue() {
    if (!CallNewWaveOnDeath || !EnemyWaves.has(currentWave)) return;
    // The match is exact, so this must run after each death; a count that had gone past the mark
    // would not call the rest.
    if (*EnemyAI::EnemyDeathNumber != EnemyWaves[currentWave].OnEnemiesCount) return;
    CallNewWaveOnDeath = false;
    DeathCallWave.run();
}

void EnemyWaveSystem::onUnitDestroy(Ref<Object> enemy) {
    if (!EnemyWaves.has(currentWave)) return;
    EnemyWaves[currentWave].RemoveEnemyFromWave(enemy);
    if (!EnemyWaves[currentWave].waveComplete()) return;
    ++currentWave;
    // A wave is passed once its list is empty, so when currentWave reaches the end this test
    // holds, and updateAreas is not asked for a wave beyond the list.
    if (std::ranges::all_of(EnemyWaves, &EnemyWave::waveComplete)) {
        startRoutine(completeLevel());
    } else {
        // Opens the way but starts nothing; the enemies wait for the hero at the gate.
        updateAreas();
    }
}

Routine EnemyWaveSystem::completeLevel() {
    // Waits for the slow motion only if it really started.
    if (activateSlowMotionOnLastHit && fight::startSlowMotion(effectDuration)) co_await until::seconds(effectDuration);
    co_await until::seconds(kPauseBeforeFade);
    if (!UI) co_return;
    UI->UI_fader->Fade(FADE::FadeOut, kFadeSeconds, 0);
    co_await until::seconds(kFadeSeconds);
    // Leaves before the coins as well as before the level-complete screen.
    if (loadNewLevel) co_return;
    FightMode_GameManager::instance->LevelCompleteShow();
    // Levels count from 0, so level 0 pays 100 coins and level 4 pays 500.
    coins::add(kBonusPerLevel * (*fightmode_levelController::FightLevel + 1));
}

COMPONENT(AreaColliderTrigger, Component) { FIELDS(EnemyWaveSystem); }

void AreaColliderTrigger::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Player")) return;
    if (EnemyWaveSystem) EnemyWaveSystem->StartNewWave();
    // Takes the wall away with its trigger, so one gate starts one wave.
    destroy(object());
}
