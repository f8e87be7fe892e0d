/*
 * Aims an enemy's muzzle at the hero in each frame and drives the bullet, which accelerates along
 * its own forward direction until it enters the hero's collider.
 */
#include "fight/enemies/gunner.h"

#include "fight/enemies/enemy_ai.h"
#include "fight/fighters/unit_animator.h"
#include "fight/hero/combat.h"
#include "fight/level/controller.h"

COMPONENT(EnemyCombat, Component) {
    FIELDS(Gun, EnemyAi, BulletSawnPoint, Target, BulletDamage, DummyRotation, LaserObj);
}

// The controller must already exist when this is enabled.
void EnemyCombat::onEnable() { Target = FightMode_GameManager::instance->AtPlayerLook; }

void EnemyCombat::onFrame() {
    if (Target) BulletSawnPoint->lookAt(Target->position());
}

COMPONENT(Projectile_Enemy, Component) { FIELDS(speed, destroyOnHit, EffectOnSpawn, damage, Anim, rig, OnHitParticle); }

void Projectile_Enemy::onStart() {
    rig = sibling<physics::Body>();
    fight::spawnEffect(EffectOnSpawn, object().position());
}

void Projectile_Enemy::onPhysicsStep() {
    // Acceleration mode leaves the body's mass out, so a heavier bullet gathers speed just as
    // fast.
    rig->addForce(object().forward() * speed * timing::delta(), physics::ForceMode::Acceleration);
}

void Projectile_Enemy::onTriggerEnter(physics::Collider& other) {
    logging::info("detect {}", other.object().name());
    if (!other.hasTag("Player")) return;
    // Anything tagged as the player but unable to be struck neither turns nor uses up the bullet,
    // though the hit effect below still appears.
    if (fight::strike(other.object(), damage)) {
        other.sibling<PlayerCombat>()->DirectTowardsHit(damage->inflictor);
        if (destroyOnHit) destroy(object());
    }
    if (OnHitParticle) fight::spawnEffect(OnHitParticle, FightMode_GameManager::instance->AtPlayerLook->position());
}
