/*
 * Items that lie in the scene and compare their distance to the heroes each late frame. The base
 * class finds the heroes once, at the start, and holds the shared range test and exit. Health is
 * taken on contact, while a weapon just announces itself by message and waits for OnPickup.
 * SpawnItemOnDestroy stands apart and throws a new item up on Death.
 */
#include "fight/level/pickups.h"

#include "fight/fighters/health.h"
#include "fight/hero/combat.h"
#include "fight/sound/audio_player.h"

COMPONENT(FightPickup, Component) { FIELDS(pickupEffect, pickUpRange, Players); }

bool FightPickup::inReachOf(const Object& hero) const {
    return math::distance(hero.position(), object().position()) < pickUpRange;
}

void FightPickup::vanish(const std::string& sound) {
    fight::spawnEffect(pickupEffect, object().position());
    GlobalAudioPlayer::PlaySFXAtPosition(sound, object().position());
    destroy(object());
}

COMPONENT(HealthPickup, FightPickup) { FIELDS(RestoreHP, pickupSFX); }

void HealthPickup::onLateFrame() {
    for (const Ref<Object>& hero : Players) {
        // Players is filled once, so an entry may have gone since.
        if (!hero || !inReachOf(*hero)) continue;
        if (const Ref<HealthSystem> health = hero->get<HealthSystem>()) {
            health->AddHealth(RestoreHP);
        } else {
            logging::info("no health system found on GameObject '{}'.", hero->name());
        }
        vanish(pickupSFX);
    }
}

COMPONENT(WeaponPickup, FightPickup) {
    FIELDS(weapon, SFX, playerinRange);
    OPERATIONS(OnPickup);
}

void WeaponPickup::onLateFrame() {
    for (const Ref<Object>& hero : Players) {
        // Goes on when reach and playerinRange disagree, which marks a change. A lone hero who
        // stays in reach is thus told once, not on every frame.
        if (!hero || inReachOf(*hero) == static_cast<bool>(playerinRange)) continue;
        const Value item = toValue(Ref<Object>(object()));
        if (playerinRange) {
            // Empties the field before the message goes out, so whoever handles it already finds
            // no hero in range.
            std::exchange(playerinRange, nullptr)->send("ItemOutOfRange", item);
        } else {
            playerinRange = hero;
            hero->send("ItemInRange", item);
            return;
        }
    }
}

void WeaponPickup::OnPickup(const Ref<Object>& hero) {
    if (const Ref<PlayerCombat> combat = hero->get<PlayerCombat>()) combat->equipWeapon(weapon);
    vanish(SFX);
}

COMPONENT(SpawnItemOnDestroy, Component) {
    FIELDS(itemToSpawn, SpawnOffset, spawnUpForce);
    OPERATIONS(Death);
}

void SpawnItemOnDestroy::Death() {
    if (itemToSpawn) startRoutine(toss(fight::spawnEffect(itemToSpawn, object().position() + SpawnOffset)));
}

Routine SpawnItemOnDestroy::toss(Ref<Object> item) const {
    // The throw waits for a physics step, by which time the item may be gone; an item without a
    // body just stays where it appeared.
    co_await until::physicsStep();
    if (const auto body = item ? item->get<physics::Body>() : nullptr) body->velocity = math::kUp * spawnUpForce;
}
