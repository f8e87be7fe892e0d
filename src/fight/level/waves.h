#pragma once

#include "platform/physics/colliders.h"
#include "platform/physics/listeners.h"

class UIManager;

/// The enemies of one area.
struct EnemyWave {
    bool crateOne = false;   ///< It starts in two steps.
    int OnEnemiesCount = 1;  ///< The size of the first group; once that is out, the kill count that calls the rest.
    std::string WaveName = "Wave";
    Ref<physics::BoxCollider> AreaCollider;  ///< The wall at the area's end, and then the gate to the next wave.
    List<Ref<Object>> EnemyList;

    bool waveComplete() const { return EnemyList.empty(); }
    void RemoveEnemyFromWave(const Ref<Object>& enemy) { EnemyList.remove(enemy); }

    DESCRIBED_DATA(EnemyWave);
};

/// Starts a level's waves one after another, and ends the level when the last is cleared.
class EnemyWaveSystem : public Component {
public:
    static constexpr int kUsualAttackers = 3;

    int MaxAttackers = kUsualAttackers;
    List<EnemyWave> EnemyWaves;
    int currentWave = 0;
    bool activateSlowMotionOnLastHit = false;
    float effectDuration = 1.5f;
    bool loadNewLevel = false;        ///< Stop after the fade, without the level-complete screen.
    bool CallNewWaveOnDeath = false;  ///< A two-step wave waits for its kill count.
    Bindings DeathCallWave;
    Ref<UIManager> UI;

    // These have no effect.
    Ref<Object> orignalCam;
    std::string levelName;

    void StartNewWave();
    void onUnitDestroy(Ref<Object> enemy);
    void SetEnemyTactics();
    /// After a death: calls the rest of a two-step wave when the kill count has reached its mark.
    void callReinforcementsIfDue();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void updateAreas();
    Routine completeLevel();

    DESCRIBED(EnemyWaveSystem);
};

/// Put on a cleared area's wall: starts the next wave when the hero walks through.
class AreaColliderTrigger : public Component, public physics::ContactListener {
public:
    Ref<::EnemyWaveSystem> EnemyWaveSystem;

private:
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(AreaColliderTrigger);
};
