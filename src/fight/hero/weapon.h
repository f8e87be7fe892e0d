#pragma once

#include "fight/fighters/damage.h"

enum class DEGENERATETYPE { DEGENERATEONUSE, DEGENERATEONHIT };

/// A weapon that a hero picks up and wears out.
struct Weapon {
    std::string weaponName;
    Ref<Object> playerHandPrefab;  ///< The template to show in the hand; once equipped, its copy there.
    Ref<Object> WeaponEndState;    ///< Spawned when it breaks.
    int timesToUse = 1;
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    fight::Attack damageObject;
    std::string useSound;
    std::string breakSound;

    void useWeapon();
    void onHitSomething();
    void BreakWeapon() const;

    DESCRIBED_DATA(Weapon);
};
