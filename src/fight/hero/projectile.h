#pragma once

#include "fight/fighters/damage.h"
#include "platform/physics/listeners.h"

/// Something that a hero throws or shoots along the fighting axis.
class Projectile : public Component, public physics::ContactListener {
public:
    float speed = 10;
    int direction = 0;  ///< 1 or -1 along x.
    bool destroyOnHit = false;
    Ref<Object> EffectOnSpawn;
    fight::Attack damage;

    void SetDamage(const fight::Attack& attack) { damage = attack; }

private:
    void onStart() override;
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(Projectile);
};

/// Marks where a weapon's projectiles start.
class ProjectileSpawnPos : public Component {
    DESCRIBED(ProjectileSpawnPos);
};
