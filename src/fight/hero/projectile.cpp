/*
 * Sets a projectile flying along x once, at its start, so speed and direction must be set before
 * then, and strikes the enemies it enters.
 */
#include "fight/hero/projectile.h"

#include "platform/physics/body.h"

COMPONENT(Projectile, Component) {
    FIELDS(speed, direction, destroyOnHit, EffectOnSpawn, damage);
    OPERATIONS(SetDamage);
}

void Projectile::onStart() {
    sibling<physics::Body>()->velocity = {speed * static_cast<float>(direction), 0, 0};
    sibling<physics::Collider>()->isTrigger = true;
    object().setEulerAngles({0, direction == -1 ? 180 : 0, 0});
    fight::spawnEffect(EffectOnSpawn, object().position());
}

void Projectile::onTriggerEnter(physics::Collider& other) {
    // A strike that does not land leaves the projectile flying, even with destroyOnHit.
    if (other.hasTag("Enemy") && fight::strike(other.object(), damage) && destroyOnHit) destroy(object());
}

COMPONENT(ProjectileSpawnPos, Component) {}
