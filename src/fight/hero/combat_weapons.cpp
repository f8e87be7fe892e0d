/*
 * Carries a weapon from pick-up through use to its end. Coming into range of an item starts a
 * pick-up, whose delayed pickupItem sends OnPickup to the item. The weapon given to equipWeapon
 * stays in currentWeapon until dropWeapon clears it.
 */
#include "fight/fighters/unit_animator.h"
#include "fight/hero/combat.h"
#include "fight/sound/audio_player.h"

namespace {

constexpr float kPickUpSeconds = 0.3f;
constexpr float kGrabDelay = 0.2f;

}  // namespace

void PlayerCombat::ItemInRange(const Ref<Object>& item) {
    itemInRange = item;
    startPickUp();
}

void PlayerCombat::ItemOutOfRange(const Ref<Object>& item) {
    // Leaving one item must not forget another that has come into range since.
    if (itemInRange == item) itemInRange = nullptr;
}

void PlayerCombat::startPickUp() {
    if (!itemInRange) return;
    animator->SetAnimatorTrigger("Pickup");
    playerState->SetState(UNITSTATE::PICKUPITEM);
    SetVelocity({});
    callAfter(kPickUpSeconds, &PlayerCombat::Ready);
    // The grab at 0.2 seconds comes before Ready at 0.3, so it falls within the pick-up.
    callAfter(kGrabDelay, &PlayerCombat::pickupItem);
}

void PlayerCombat::pickupItem() {
    if (itemInRange) itemInRange->send("OnPickup", toValue(Ref<Object>(object())));
}

void PlayerCombat::equipWeapon(const Shared<Weapon>& weapon) {
    dropWeapon();
    currentWeapon = weapon;
    weapon->damageObject->inflictor = object();
    // From here on the field holds the model in the hand, which dropWeapon destroys.
    if (weapon->playerHandPrefab) weapon->playerHandPrefab = spawn(weapon->playerHandPrefab, weaponBone);
}

void PlayerCombat::useWeapon() {
    Weapon& weapon = *currentWeapon;
    noteAttack(weapon.damageObject, UNITSTATE::USEWEAPON, kWeaponInput);
    SetVelocity({});
    GlobalAudioPlayer::PlaySFX(weapon.useSound);
    callAfter(lastAttack->duration, &PlayerCombat::Ready);

    const bool wearsByUse = weapon.degenerateType == DEGENERATETYPE::DEGENERATEONUSE;
    if (wearsByUse) weapon.useWeapon();
    // A weapon worn by use is tested after useWeapon and breaks at 0, another kind at 1. The wait
    // lets the swing finish first.
    if (weapon.timesToUse == (wearsByUse ? 0 : 1)) startRoutine(breakWeaponAfter(lastAttack->duration));
}

Routine PlayerCombat::breakWeaponAfter(float seconds) {
    co_await until::seconds(seconds);
    // The weapon may have been dropped during the wait.
    if (currentWeapon && currentWeapon->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        GlobalAudioPlayer::PlaySFX(currentWeapon->breakSound);
    }
    dropWeapon();
}

void PlayerCombat::dropWeapon() {
    if (!currentWeapon) return;
    destroy(currentWeapon->playerHandPrefab);
    currentWeapon->BreakWeapon();
    currentWeapon = nullptr;
}
