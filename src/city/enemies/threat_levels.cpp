/*
 * Scales the enemies of the level in play from a table of difficulty rows. On creation the game
 * mode picks the table, `at` works out one set of values for the level, and `arm` writes them into
 * the first enemies of each pool. The enemies prepared this way are gathered into a ground list
 * and an air list, which go to the spawner together with its waiting times.
 */
#include "city/enemies/threat_levels.h"

#include "city/enemies/enemy.h"
#include "city/enemies/spawner.h"
#include "city/enemies/steering.h"
#include "city/level/health_bar.h"
#include "platform/navigation/agent.h"
#include "progress/city_record.h"

namespace {
constexpr float kBossFireRate = 2;

// Rounds to the nearest whole number, where a plain cast would cut off: halfway from 2 to 5 is
// 3.5, which gives 4.
int blend(int from, int to, float fraction) { return static_cast<int>(std::lround(math::lerp(from, to, fraction))); }
}  // namespace

RECORD(Threat) {
    FIELDS(Level, Robots, Bosses, Gunships, RobotHealth, BossHealth, GunshipHealth, RobotFireDelay, GunshipFireDelay);
    FIELDS(Aim, RobotSpeed, StandOff, SpawnMin, SpawnMax, HitsToEmpty);
}

COMPONENT(ThreatLevels, Component) { FIELDS(Spawner, HealthBar, Robots, Bosses, Gunships, Shoot, Transform, Current); }

Threat ThreatLevels::at(const List<Threat>& table, int level) {
    // An empty table yields the defaults of `Threat`, whose three counts are 0, so no enemy is
    // armed.
    if (table.empty()) return {};
    int next = 0;
    while (next < table.count() && table[next].Level <= level) ++next;
    if (next == 0) return table.front();
    if (next == table.count()) return table.back();
    const Threat& low = table[next - 1];
    const Threat& high = table[next];
    // The loop leaves low.Level <= level < high.Level, so the divisor is above zero and f stays
    // below 1. Rows for levels 1 and 5 give level 3 an f of 2 / 4 = 0.5.
    const float f = static_cast<float>(level - low.Level) / static_cast<float>(high.Level - low.Level);
    Threat mixed;
    mixed.Level = level;
    mixed.Robots = blend(low.Robots, high.Robots, f);
    mixed.Bosses = blend(low.Bosses, high.Bosses, f);
    mixed.Gunships = blend(low.Gunships, high.Gunships, f);
    for (float Threat::*value : {&Threat::RobotHealth, &Threat::BossHealth, &Threat::GunshipHealth,
                                 &Threat::RobotFireDelay, &Threat::GunshipFireDelay, &Threat::Aim, &Threat::RobotSpeed,
                                 &Threat::StandOff, &Threat::SpawnMin, &Threat::SpawnMax, &Threat::HitsToEmpty}) {
        mixed.*value = math::lerp(low.*value, high.*value, f);
    }
    return mixed;
}

void ThreatLevels::onCreate() {
    const Data& record = Data::get();
    Current = at(record.selectedGameMode == Data::kTransformMode ? Transform : Shoot, record.selectedLevel + 1);
    List<Ref<Object>> ground, air;
    arm(Robots, Current.Robots, ground, Current.RobotHealth, Current.RobotFireDelay);
    // A row holds no delay for bosses; theirs is derived from the robots', so 1.7 seconds becomes
    // 0.85.
    arm(Bosses, Current.Bosses, ground, Current.BossHealth, Current.RobotFireDelay / kBossFireRate);
    arm(Gunships, Current.Gunships, air, Current.GunshipHealth, Current.GunshipFireDelay);
    Spawner->RobotEnemies = ground;
    Spawner->FlyingEnemies = air;
    Spawner->Min_Robot_Spawn_Time = Spawner->Min_Helicpter_Spawn_Time = Current.SpawnMin;
    Spawner->Max_Robot_Spawn_Time = Spawner->Max_Helicpter_Spawn_Time = Current.SpawnMax;
    HealthBar->_Down = 1 / Current.HitsToEmpty;
}

void ThreatLevels::arm(const List<Ref<Object>>& pool, int count, List<Ref<Object>>& into, float health,
                       float fireDelay) {
    // A row that asks for 12 enemies from a pool of 8 gets 8. Those past the count are left
    // untouched and stay out of the spawner's lists.
    for (int i = 0; i < std::min(count, pool.count()); ++i) {
        const Ref<Enemy> enemy = pool[i]->get<Enemy>();
        enemy->Health = enemy->my_health = health;
        enemy->FireDelay = fireDelay;
        enemy->BulletDisperse = Current.Aim;
        if (const auto agent = pool[i]->get<nav::Agent>()) {
            agent->speed = Current.RobotSpeed;
            agent->stoppingDistance = Current.StandOff;
        }
        into.push_back(pool[i]);
    }
}
