#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace city {

/// Spawns a template at an object's pose. Does nothing without a template.
Ref<Object> spawnAt(const Ref<Object>& effect, const Object& place);
/// Spawns a template at an object's position, turned as the template is.
Ref<Object> spawnUpright(const Ref<Object>& effect, const Object& place);

bool isEnemy(const Ref<Object>& target);
/// Damages the `Enemy` of an object, or else its `EnemyDamage`; false when it has neither.
bool hurt(const Ref<Object>& target, float damage);
/// Damages every enemy within `radius` of an object, or of the point as far ahead of it.
void hurtAround(const Object& center, float radius, LayerMask mask, float damage);
/// Whether the player's shots harm it: an enemy, a car, or a prop that shots break.
bool isFairGame(const physics::Collider& collider);

}  // namespace city

/// Something that flies until it strikes a solid collider, whether its own collider is solid or a trigger.
class CityProjectile : public Component, public physics::ContactListener {
protected:
    /// Its first contact. True when that is the end of it.
    virtual bool strike(physics::Collider& struck) = 0;

    bool CollissionHappened = false;

private:
    void onTriggerEnter(physics::Collider& other) override { touch(other); }
    void onCollisionEnter(const physics::Collision& collision) override { touch(collision.other); }
    void touch(physics::Collider& other);

    DESCRIBED(CityProjectile);
};
