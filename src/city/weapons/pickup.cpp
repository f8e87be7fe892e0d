/*
 * Gives a gun or coins on touch, then makes the pick-up unavailable until its time has passed.
 * setAvailable() keeps the flag, the collider and the look in step.
 */
#include "city/weapons/pickup.h"

#include "city/forms/player_form.h"
#include "city/level/city_controller.h"
#include "city/weapons/weapon_system.h"

COMPONENT(PickupGun, Component) {
    FIELDS(isGunPickup, activeTime, rewardCoins, isEnabled, enableTimeTrack, boxCollider, ParticleObject);
    OPERATIONS(EnableIt);
}

void PickupGun::onCreate() {
    boxCollider = sibling<physics::BoxCollider>();
    ParticleObject = object().child(0);
}

void PickupGun::onTriggerEnter(physics::Collider& other) {
    if (!isEnabled || !other.hasTag("Player")) return;
    sibling<audio::Source>()->play();
    // Comes before the reward, so that another contact finds the pick-up already taken.
    setAvailable(false);
    enableTimeTrack = timing::now() + activeTime;
    if (isGunPickup) {
        giveGun(other.object());
    } else {
        giveCoins();
    }
}

void PickupGun::giveGun(const Object& taker) {
    // The collider may belong to a child, so the form is sought at the root.
    const Ref<Player> form = taker.root()->get<Player>();
    const Ref<Object> gun = form ? form->MissileWeaponSystem : nullptr;
    const Ref<WeaponSystem> weapon = gun ? gun->get<WeaponSystem>() : nullptr;
    if (!weapon || !weapon->isPickupWeapon) return;
    show(gun);
    weapon->EnableWeapon();
}

void PickupGun::giveCoins() const {
    GamePlayUIManagernew& game = city::game();
    game.coinsEarned += rewardCoins;
    game.SpawnCoins();
    game.Collect_Other();
    game.UpdateScore();
}

void PickupGun::EnableIt() {
    // Taken at 10 s with activeTime at 20, it refuses any call before 30 s. One that was not taken
    // stays as it is.
    if (!isEnabled && timing::now() >= enableTimeTrack) setAvailable(true);
}

void PickupGun::setAvailable(bool available) {
    isEnabled = available;
    boxCollider->setEnabled(available);
    setShown(ParticleObject, available);
}
