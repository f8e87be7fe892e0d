/*
 * Keeps two pools of enemies, robots and helicopters, and decides by the player's current form
 * which of them to bring back. onFrame compares the clock with two deadlines: one shows the hidden
 * members of the fitting pool, the other hides the pool that no longer fits. ResetSpawnTime sets
 * the first deadline and GameModeChanged sets both. Instance must be set before enemies are shown,
 * since they read it then.
 */
#include "city/enemies/spawner.h"

#include "city/enemies/enemy.h"
#include "city/level/city_controller.h"
#include "progress/city_record.h"

namespace {
// Spawn points at this distance or beyond are not considered.
constexpr float kFarthestSpawn = 1000;
}

COMPONENT(EnemiesSpawner, Component) {
    FIELDS(gpuim_new, isGameOver, Player, Chk_fly, Fly_Obj_Allow, Fly_Obj_Ring, RobotEnemies, FlyingEnemies,
           VehicleEnemies, AllEnemies, EnemiesSpawnPoints, Active_Time);
    FIELDS(Min_Robot_Spawn_Time, Max_Robot_Spawn_Time, Max_Robot_Distance, Min_Helicpter_Spawn_Time,
           Max_Helicpter_Spawn_Time, Min_Helicpter_Height, Max_Helicpter_Height, Max_Helicpter_Distance);
    FIELDS(resetTimeTrack, inactiveTimeTrack, lastclosest, secondLastClosest, readyToSpawn, inActiveCheck);
    OPERATIONS(GameModeChanged, On_Fly, Off_Fly, ResetSpawnTime, DisableAllEnemies, DisableTargetIcons);
}

void EnemiesSpawner::onCreate() {
    Instance = this;
    gpuim_new = GamePlayUIManagernew::gpuim_new;
}

void EnemiesSpawner::onStart() {
    ResetSpawnTime();
    readyToSpawn = true;
}

void EnemiesSpawner::onFrame() {
    if (isGameOver) return;
    // Read in each frame, so both deadlines act on the form in play when they pass, not on the one
    // that set them.
    const bool flying = gpuim_new->isAirborneForm();
    if (readyToSpawn && timing::now() > resetTimeTrack) {
        spawnPool(flying);
        ResetSpawnTime();
    }
    if (inActiveCheck && timing::now() > inactiveTimeTrack) {
        hideAll(flying ? RobotEnemies : FlyingEnemies);
        inActiveCheck = false;
    }
}

// Fills up the whole pool at once, skipping empty entries and enemies still in view of the game.
// The position is set before showing, so an enemy starts at its new place instead of where it was
// hidden.
void EnemiesSpawner::spawnPool(bool flying) {
    for (const Ref<Object>& enemy : flying ? FlyingEnemies : RobotEnemies) {
        if (!enemy || enemy->shown()) continue;
        Vec3 position = nextSpawnPosition(flying ? Max_Helicpter_Distance : Max_Robot_Distance);
        // This replaces the height of the spawn point; it is not added to it.
        if (flying) position.y = rng::range(Min_Helicpter_Height, Max_Helicpter_Height);
        enemy->setPosition(position);
        show(enemy);
    }
}

// Picks the nearest point beyond leastDistance that was not one of the last two. With points at
// 40, 90, 120 and 200, a least distance of 50 and the player standing still, the calls give 90,
// 120, 200 and then 90 again. If no point qualifies, the first one is used, so the list must not
// be empty.
Vec3 EnemiesSpawner::nextSpawnPosition(float leastDistance) {
    int chosen = 0;
    float nearest = kFarthestSpawn;
    for (int i = 0; i < EnemiesSpawnPoints.count(); ++i) {
        const float distance = math::distance(EnemiesSpawnPoints[i]->position(), Player->position());
        if (distance <= leastDistance || distance >= nearest || i == lastclosest || i == secondLastClosest) continue;
        chosen = i;
        nearest = distance;
    }
    secondLastClosest = std::exchange(lastclosest, chosen);
    return EnemiesSpawnPoints[chosen]->position();
}

// Draws the wait for the current form. With robot times of 10 to 20, a kill at 100 moves the next
// spawn to between 110 and 120.
void EnemiesSpawner::ResetSpawnTime() {
    const float interval = gpuim_new->isAirborneForm() ? rng::range(Min_Helicpter_Spawn_Time, Max_Helicpter_Spawn_Time)
                                                       : rng::range(Min_Robot_Spawn_Time, Max_Robot_Spawn_Time);
    resetTimeTrack = timing::now() + interval;
}

void EnemiesSpawner::GameModeChanged() {
    const int mode = Data::get().selectedGameMode;
    // In other modes the ring stays as it is, but both deadlines still start afresh.
    if (mode == Data::kShootMode || mode == Data::kTransformMode) setFlying(gpuim_new->isAirborneForm());
    ResetSpawnTime();
    inactiveTimeTrack = timing::now() + Active_Time;
    inActiveCheck = true;
}

void EnemiesSpawner::setFlying(bool flying) {
    Chk_fly = flying;
    setShown(Fly_Obj_Ring, flying && Fly_Obj_Allow);
}

void EnemiesSpawner::DisableAllEnemies() {
    hideAll(RobotEnemies);
    hideAll(FlyingEnemies);
    isGameOver = true;
}

void EnemiesSpawner::DisableTargetIcons() {
    for (const Ref<Enemy>& enemy : AllEnemies) {
        if (enemy) enemy->TargetIcon(false);
    }
}
