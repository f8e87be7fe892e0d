#pragma once

#include "platform/core/component.h"

class Enemy;
class GamePlayUIManagernew;

/// Brings pooled enemies back near the player now and then: robots, or helicopters while he flies.
class EnemiesSpawner : public Component {
public:
    static inline Ref<EnemiesSpawner> Instance;

    Ref<GamePlayUIManagernew> gpuim_new;
    bool isGameOver = false;  ///< It spawns no more.
    Ref<Object> Player;
    bool Chk_fly = false;
    bool Fly_Obj_Allow = false;
    Ref<Object> Fly_Obj_Ring;  ///< Shown during a flight, if that is allowed.
    List<Ref<Object>> RobotEnemies;
    List<Ref<Object>> FlyingEnemies;
    List<Ref<Object>> VehicleEnemies;  ///< Only the minimap shows these.
    List<Ref<Enemy>> AllEnemies;       ///< What missiles aim at.
    List<Ref<Object>> EnemiesSpawnPoints;
    float Active_Time = 0;  ///< Seconds from a change of form until the other pool leaves.

    float Min_Robot_Spawn_Time = 0, Max_Robot_Spawn_Time = 0;
    float Max_Robot_Distance = 0;  ///< Robots appear farther away than this.
    float Min_Helicpter_Spawn_Time = 0, Max_Helicpter_Spawn_Time = 0;
    float Min_Helicpter_Height = 0, Max_Helicpter_Height = 0;
    float Max_Helicpter_Distance = 0;

    float resetTimeTrack = 0;     ///< The time of the next spawn.
    float inactiveTimeTrack = 0;  ///< The time at which the other pool leaves.
    int lastclosest = 0;          ///< The last two spawn points.
    int secondLastClosest = 0;
    bool readyToSpawn = false;
    bool inActiveCheck = false;  ///< The other pool has yet to leave.

    void GameModeChanged();
    void On_Fly() { setFlying(true); }
    void Off_Fly() { setFlying(false); }
    void ResetSpawnTime();
    void DisableAllEnemies();
    void DisableTargetIcons();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void setFlying(bool flying);
    void spawnPool(bool flying);
    Vec3 nextSpawnPosition(float leastDistance);

    DESCRIBED(EnemiesSpawner);
};
