/*
 * Keeps the shared list of living enemies and hands out their tactics, so that only a limited
 * number engage at once. Each change goes through a fresh list of the active enemies, and a death
 * deals the places out again.
 */
#include "fight/enemies/enemy_manager.h"

#include "fight/enemies/enemy_ai.h"
#include "fight/level/waves.h"
#include "platform/core/scenes.h"

namespace {

// Expects an EnemyAI on each registered object, which holds because only enemies with one are
// added.
List<Ref<EnemyAI>> activeMinds() {
    EnemyManager::getActiveEnemies();
    List<Ref<EnemyAI>> minds;
    for (const Ref<Object>& enemy : *EnemyManager::activeEnemies) minds.push_back(enemy->get<EnemyAI>());
    return minds;
}

ENEMYTACTIC engageIf(bool engage) { return engage ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE; }

}  // namespace

void EnemyManager::getActiveEnemies() {
    activeEnemies->clear();
    for (const Ref<Object>& enemy : *enemyList) {
        if (enemy && enemy->active()) activeEnemies->push_back(enemy);
    }
}

void EnemyManager::SetEnemyTactics() {
    int places = MaxEnemyAttacking();
    // Places go in order of registration. With two places and four enemies, the first two engage
    // and the others keep a medium distance.
    for (const Ref<EnemyAI>& mind : activeMinds()) mind->enemyTactic = engageIf(places-- > 0);
}

int EnemyManager::MaxEnemyAttacking() {
    const Ref<EnemyWaveSystem> waves = scenes::findFirst<EnemyWaveSystem>();
    return waves ? waves->MaxAttackers : EnemyWaveSystem::kUsualAttackers;
}

// Ignores the limit on attackers; the choice lasts until tactics are next handed out.
void EnemyManager::setAgressive(const Ref<Object>& enemy) {
    for (const Ref<EnemyAI>& mind : activeMinds()) mind->enemyTactic = engageIf(&mind->object() == enemy.get());
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
    for (const Ref<EnemyAI>& mind : activeMinds()) mind->enemyTactic = tactic;
}

void EnemyManager::DisableAllEnemyAIs() {
    for (const Ref<EnemyAI>& mind : activeMinds()) mind->enableAI = false;
}

void EnemyManager::PlayerHasDied() {
    // Must precede the clearing, because the minds are found through the list.
    DisableAllEnemyAIs();
    enemyList->clear();
}

// Relies on the list having been emptied by PlayerHasDied, as enemies are added without a check
// for duplicates.
void EnemyManager::PlayerIsBack() {
    for (const Ref<EnemyAI>& mind : scenes::findAll<EnemyAI>()) {
        if (mind->isDead) continue;
        mind->enableAI = true;
        enemyList->push_back(mind->object());
    }
    SetEnemyTactics();
}

void EnemyManager::RemoveEnemyFromList(const Ref<Object>& enemy) {
    enemyList->remove(enemy);
    SetEnemyTactics();
}
