#pragma once

#include "platform/audio/source.h"

class Enemy;
class Player;

enum class WeaponTypes { MachineGun, GuidedMissile, LazerBullet, TankCanon, Shotgun };

/// One gun of a form. It fires at its own rate while the input flag of its kind is raised.
class WeaponSystem : public Component {
public:
    static inline Ref<WeaponSystem> instance;

    WeaponTypes weaponTypes = WeaponTypes::MachineGun;
    Ref<Player> player;
    Ref<Object> playerTrans;  ///< The form's root; missiles look for targets ahead of it.
    bool Custom = false;      ///< It fires from the dinosaur's points.

    // Where shots start, and which way they go.
    List<Ref<Object>> FirePoints, Dino_FirePoint;
    Ref<Object> FireDirection;
    Ref<Object> FireDirection2;  ///< Of all points but the first, when they fire together.
    bool DoubleFire = false;
    int currentFirePointIndex = 0;
    Ref<Object> GuidedMissileFirePoint;
    Ref<Object> CanonFirePoint, CanonFireDirection, C_FP_Dino, C_FD_Dino;
    Ref<Object> ShotgunFirePoint, ShotgunFireDirection;

    // The shots.
    Ref<Object> Bullet, FireEffectParticles, HitExplosionParticles;
    float FireDelay = 0.25f;
    float FireForce = 1000;
    float AutoDestroyTime = 10;
    int Damage = 50;
    std::string HitTag;
    Shared<audio::Sound> ShotSoundClip;
    Ref<audio::Source> audioSource;
    float timeTrack = 0;  ///< The earliest time of the next shot.

    // The missiles' target.
    List<Ref<Enemy>> enemies;
    bool SpawnEnemies = false;  ///< Takes the spawner's enemies in the next frame.
    float shootAngle = 0.9f;    ///< How many metres ahead an enemy must be.
    bool isMissileMode = false;
    Ref<Object> MissileTarget;

    // A gun that works only for a while after a pick-up.
    bool isPickupWeapon = false;
    float PickupWeaponDisableTime = 15;
    Ref<Object> PickupIndicator;  ///< Shown during that while.
    bool isWeaponPicked = false;
    float weaponDisableTime = 0;

    void EnableWeapon();
    void UpdateTarget();

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override { isMissileMode = weaponTypes == WeaponTypes::GuidedMissile; }
    void onDisable() override { isMissileMode = false; }
    void onFrame() override;

    bool isInMenu() const;
    void takeEnemies();
    bool isTriggerHeld() const;
    void fire();
    void fireFromPoints(bool allAtOnce);
    void fireShot(const Ref<Object>& point, const Ref<Object>& direction);
    void fireMissile();
    void playShotSound();

    DESCRIBED(WeaponSystem);
};
