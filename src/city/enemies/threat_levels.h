#pragma once

#include "platform/core/component.h"

class EnemiesSpawner;
class GPUIMN_HealthSystem;

/// How hard the enemies press from one level on. A level between two rows takes values in between.
struct Threat {
    int Level = 1;  ///< The first level, counted from 1, that the row describes.
    int Robots = 0, Bosses = 0, Gunships = 0;
    float RobotHealth = 100, BossHealth = 1000, GunshipHealth = 150;
    float RobotFireDelay = 1.7f;          ///< Seconds between a robot's bursts; a boss fires twice as often.
    float GunshipFireDelay = 2.8f;        ///< Seconds between a gunship's missiles.
    float Aim = 4;                        ///< Degrees by which a burst strays.
    float RobotSpeed = 6.5f;              ///< Metres a second on foot.
    float StandOff = 13;                  ///< How near the robots come before they stop to shoot.
    float SpawnMin = 1.5f, SpawnMax = 3;  ///< Seconds from the last kill until the pools come back.
    float HitsToEmpty = 256;              ///< Hits that empty the hero's health bar.

    DESCRIBED_DATA(Threat);
};

/// Sets the enemies of the level in play from a table of levels: how many come, how tough they are, how well they
/// aim and how fast they return. It must be created after the level's controller and before the spawner starts.
class ThreatLevels : public Component {
public:
    Ref<EnemiesSpawner> Spawner;
    Ref<GPUIMN_HealthSystem> HealthBar;
    List<Ref<Object>> Robots, Bosses, Gunships;  ///< Every pooled enemy; a level uses the first ones of each.
    List<Threat> Shoot, Transform;               ///< By mode, rows in the order of their levels.
    Threat Current;                              ///< The values of the level in play.

    /// The values of a level, counted from 1, in a table.
    static Threat at(const List<Threat>& table, int level);

private:
    void onCreate() override;
    void arm(const List<Ref<Object>>& pool, int count, List<Ref<Object>>& into, float health, float fireDelay);

    DESCRIBED(ThreatLevels);
};
