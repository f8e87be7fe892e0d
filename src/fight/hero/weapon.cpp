/*
 * Counts down a weapon's uses, changes its hit sound when one use is left, and spawns its end
 * state at the hand.
 */
#include "fight/hero/weapon.h"

namespace {

constexpr int kMostUses = 1000;

}  // namespace

RECORD(Weapon) {
    FIELDS(weaponName, playerHandPrefab, WeaponEndState, timesToUse, degenerateType, damageObject);
    FIELDS(useSound, breakSound);
}

void Weapon::useWeapon() { timesToUse = math::clamp(timesToUse - 1, 0, kMostUses); }

void Weapon::onHitSomething() {
    if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) useWeapon();
    // Tested after the wear, so a hit that takes 2 to 1 already sets breakSound.
    if (timesToUse == 1) damageObject->hitSFX = breakSound;
}

void Weapon::BreakWeapon() const {
    if (playerHandPrefab) fight::spawnEffect(WeaponEndState, playerHandPrefab->position());
}
