#pragma once

#include "fight/enemies/enemy_actions.h"

/// The registry of enemies, which decides how many of them attack at once. It outlives the scene.
struct EnemyManager {
    /// Every enemy that has started and not died.
    static inline ClassWide<List<Ref<Object>>> enemyList;
    /// Those of them that were active at the last `getActiveEnemies`.
    static inline ClassWide<List<Ref<Object>>> activeEnemies;

    static void getActiveEnemies();
    /// Lets the first few engage and holds the rest back.
    static void SetEnemyTactics();
    static int MaxEnemyAttacking();
    /// Lets this one engage and holds all others back.
    static void setAgressive(const Ref<Object>& enemy);
    static void ForceEnemyTactic(ENEMYTACTIC tactic);
    static void DisableAllEnemyAIs();
    static void PlayerHasDied();
    /// Undoes that for the enemies still standing, when the hero was revived.
    static void PlayerIsBack();
    static void RemoveEnemyFromList(const Ref<Object>& enemy);
};
