/*
 * Runs an attack as delayed calls: `attack` starts the animation, and after `windUp` `land` calls
 * the subclass's `strike` and then `onStrike`. An interruption cancels pending calls but leaves
 * the interval running.
 */
#include "platform/kits/fighters/weapons.h"

#include "platform/animation/animator.h"
#include "platform/kits/fighters/fighter.h"

COMPONENT(kits::Weapon, Component) { FIELDS(reach, windUp, recovery, interval, onStrike); }

COMPONENT(kits::MeleeWeapon, kits::Weapon) { FIELDS(hitBox, hitTime); }

COMPONENT(kits::ShooterWeapon, kits::Weapon) { FIELDS(bullet, muzzle, spread); }

namespace kits {
namespace {

constexpr float kIntervalVariation = 0.2f;
constexpr float kGunReach = 16;

}  // namespace

void Weapon::attack(const Ref<Object>& target) {
    if (!running() || timing::now() < readyAt_) return;
    target_ = target;
    busyUntil_ = timing::now() + windUp + recovery;
    // With the default 1.6 s the next attack may come 1.28 to 1.92 s from now.
    readyAt_ = timing::now() + interval * (1 + rng::range(-kIntervalVariation, kIntervalVariation));
    if (const Ref<anim::Animator> animator = object().getInChildren<anim::Animator>()) animator->setTrigger("Attack");
    callAfter(windUp, &Weapon::land);
}

bool Weapon::isAttacking() const { return timing::now() < busyUntil_; }

void Weapon::interrupt() {
    cancelAllCalls();
    busyUntil_ = 0;
}

void Weapon::onDisable() { interrupt(); }

void Weapon::land() {
    if (!target_) return;
    strike(*target_);
    onStrike.run();
}

void MeleeWeapon::strike(const Object& /*target*/) {
    show(hitBox);
    callAfter(hitTime, &MeleeWeapon::endBlow);
}

void MeleeWeapon::endBlow() { hide(hitBox); }

void MeleeWeapon::interrupt() {
    Weapon::interrupt();
    // Cancelling also drops a pending `endBlow`, so without this the hit box would stay shown.
    endBlow();
}

ShooterWeapon::ShooterWeapon() { reach = kGunReach; }

void ShooterWeapon::strike(const Object& target) {
    const Vec3 from = muzzle->position();
    const Vec2 miss = rng::insideUnitCircle() * spread;
    // The miss is applied in the aim's own frame, so shots scatter round the line to the chest.
    show(spawn(bullet, from, math::lookRotation(chestOf(target) - from) * math::euler(miss.x, miss.y, 0)));
}

}  // namespace kits
