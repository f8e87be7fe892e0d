/*
 * Decides what can be harmed and passes the damage on. Projectiles come in through touch(), which
 * lets strike() of the derived class choose whether the contact ends the flight.
 */
#include "city/weapons/damage.h"

#include "city/enemies/enemy.h"
#include "platform/physics/queries.h"

namespace city {

Ref<Object> spawnAt(const Ref<Object>& effect, const Object& place) {
    return effect ? spawn(effect, place.position(), place.rotation()) : nullptr;
}

Ref<Object> spawnUpright(const Ref<Object>& effect, const Object& place) {
    return effect ? spawn(effect, place.position(), effect->rotation()) : nullptr;
}

bool isEnemy(const Ref<Object>& target) { return target && target->get<Enemy>(); }

bool hurt(const Ref<Object>& target, float damage) {
    if (!target) return false;
    // Enemy is asked first, so an object that has both components takes the damage once.
    if (const Ref<Enemy> enemy = target->get<Enemy>()) {
        enemy->TakeHealth(damage);
        return true;
    }
    if (const Ref<EnemyDamage> prop = target->get<EnemyDamage>()) {
        prop->TakeHealth(damage);
        return true;
    }
    return false;
}

void hurtAround(const Object& center, float radius, LayerMask mask, float damage) {
    // The sphere is swept forward by its own radius. With a radius of 5 it reaches 10 units ahead
    // but 5 behind.
    for (const physics::Hit& hit : physics::sphereCastAll(center.position(), radius, center.forward(), radius, mask)) {
        hurt(hit.object(), damage);
    }
}

bool isFairGame(const physics::Collider& collider) {
    return collider.hasTag("Enemy") || collider.hasTag("Car") || collider.object().get<EnemyDamage>();
}

}  // namespace city

COMPONENT(CityProjectile, Component) { FIELDS(CollissionHappened); }

void CityProjectile::touch(physics::Collider& other) {
    // strike() comes last, so it never runs for a trigger or after the end. If it returns false,
    // the flag stays clear and a later contact can still count.
    if (CollissionHappened || other.isTrigger || !strike(other)) return;
    CollissionHappened = true;
    destroy(object());
}
