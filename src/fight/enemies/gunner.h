#pragma once

#include "fight/fighters/damage.h"
#include "platform/physics/body.h"
#include "platform/physics/listeners.h"

class EnemyAI;
class UnitAnimator;

/// Keeps an enemy's muzzle aimed at the hero.
class EnemyCombat : public Component {
public:
    Ref<Object> Gun;
    Ref<EnemyAI> EnemyAi;
    Ref<Object> BulletSawnPoint;  ///< The muzzle.
    Ref<Object> Target;
    fight::Attack BulletDamage;
    Ref<Object> DummyRotation;  ///< How the model stands when it does not aim.
    Ref<Object> LaserObj;

private:
    void onEnable() override;
    void onFrame() override;

    DESCRIBED(EnemyCombat);
};

/// An enemy's bullet, which gathers speed as it flies.
class Projectile_Enemy : public Component, public physics::ContactListener {
public:
    float speed = 10;  ///< Its acceleration, over the length of a physics step.
    bool destroyOnHit = false;
    Ref<Object> EffectOnSpawn;
    fight::Attack damage;
    Ref<UnitAnimator> Anim;  ///< Of the shooter.
    Ref<physics::Body> rig;
    Ref<Object> OnHitParticle;

private:
    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(Projectile_Enemy);
};
