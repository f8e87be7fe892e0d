#pragma once

#include "fight/hero/weapon.h"

/// Something on the ground that a hero takes by coming near.
class FightPickup : public Component {
public:
    Ref<Object> pickupEffect;
    float pickUpRange = 1;
    List<Ref<Object>> Players;

protected:
    bool inReachOf(const Object& hero) const;
    /// Shows the effect, plays the sound and goes.
    void vanish(const std::string& sound);

private:
    void onStart() override { Players = scenes::findAllWithTag("Player"); }

    DESCRIBED(FightPickup);
};

/// Restores health.
class HealthPickup : public FightPickup {
public:
    int RestoreHP = 1;
    std::string pickupSFX;

private:
    void onLateFrame() override;

    DESCRIBED(HealthPickup);
};

/// Tells a hero when it is in reach, and hands over its weapon when it is picked up.
class WeaponPickup : public FightPickup {
public:
    Shared<Weapon> weapon;
    std::string SFX;
    Ref<Object> playerinRange;

    void OnPickup(const Ref<Object>& hero);

private:
    void onLateFrame() override;

    DESCRIBED(WeaponPickup);
};

/// Drops an item when its object dies.
class SpawnItemOnDestroy : public Component {
public:
    Ref<Object> itemToSpawn;
    Vec3 SpawnOffset{0, 1.5f, 0};
    float spawnUpForce = 5;

    void Death();

private:
    Routine toss(Ref<Object> item) const;

    DESCRIBED(SpawnItemOnDestroy);
};
