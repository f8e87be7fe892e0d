#pragma once

#include "city/weapons/damage.h"

/// A shot of the player's guns.
class Bullet : public CityProjectile {
public:
    int DamageTake = 100;
    std::string HitTag;
    Ref<Object> ExplosionObject;

private:
    void onStart() override;
    bool strike(physics::Collider& struck) override;

    DESCRIBED(Bullet);
};

/// Marks a shot that needs no behaviour of its own.
class Bullet_Auto : public Component {
    DESCRIBED(Bullet_Auto);
};

/// The hero's shot, which launches itself and flies on through what it harms.
class Bullet_Sdy : public Component, public physics::ContactListener {
public:
    float Destroy_Time = 0;
    float FireForce = 0;
    bool Use_Tri = false;  ///< It does harm.
    float DammAge = 0;

private:
    void onEnable() override;
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(Bullet_Sdy);
};

/// A shot of the enemies' guns.
class EnemyBullet : public CityProjectile {
public:
    bool Homing = false;  ///< It drifts towards the player.
    Ref<Object> Player;
    int DamageTake = 20;  ///< The health bar takes its own fixed step instead.
    float AutoDestroyTime = 5;
    Ref<Object> ExplosionObject;
    int numHit = 0;  ///< The draw that decides whether the hero flinches.

private:
    void onEnable() override;
    void onStart() override { destroy(object(), AutoDestroyTime); }
    void onFrame() override;
    bool strike(physics::Collider& struck) override;
    void hitPlayer(const Object& form);

    DESCRIBED(EnemyBullet);
};

/// A missile that speeds up and turns towards its target, for the player or against him.
class GuidedMissile : public CityProjectile {
public:
    float missileSpeed = 8;
    float Acceleration = 1;
    float turnSpeed = 50;  ///< Degrees a second.
    Ref<Object> Target;
    Ref<Object> DestroyParticles;
    Ref<Object> playerDestroyEffect;
    std::string HitTag;
    int DamageTake = 200;
    bool missileActive = false;
    bool isTargetTracking = false;
    float accelerateActiveTime = 0;
    Quat guideRotation;

    void ActivateMissile();
    /// Sends it after a target. The guidance ends after `lifetime`, and the object flies on.
    void launch(const Ref<Object>& target, const std::string& hitTag, int damage, float lifetime);

private:
    void onEnable() override;
    void onFrame() override;
    bool strike(physics::Collider& struck) override;

    DESCRIBED(GuidedMissile);
};
