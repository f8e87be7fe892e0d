/*
 * Shows and hides a boss's effects on call, and runs the grenades he throws. A grenade is placed
 * and shown by `SpawnGrenade`, launches itself on being shown, and hides after its blast so that
 * the pool can use it again.
 */
#include "fight/enemies/boss.h"

#include "fight/level/controller.h"

namespace {

constexpr float kGunAwaySeconds = 2.4f;

void showAt(const Ref<Object>& effect, const Object& place) {
    // Moved before it is shown, so that it never appears at its previous place.
    effect->setPosition(place.position());
    show(effect);
}

}  // namespace

COMPONENT(BossFighterAnim, Component) {
    FIELDS(LandEffect, TrailEffct, DamageProvider, MountainPos, MountainEffect, MiniGun, EffectOnBody);
    FIELDS(GrenadSpwanPoint, InHandGrenade);
    OPERATIONS(LandEffectShow, TraiShow, ProvideDamage, ShowMountain, MiniGunOnOff, GunOn, BodyEffecOn);
    OPERATIONS(HandGrenadeOn, SpawnGrenade);
}

void BossFighterAnim::LandEffectShow() { showAt(LandEffect, object()); }

void BossFighterAnim::ShowMountain() { showAt(MountainEffect, *MountainPos); }

void BossFighterAnim::MiniGunOnOff() {
    hide(MiniGun);
    callAfter(kGunAwaySeconds, &BossFighterAnim::GunOn);
}

void BossFighterAnim::SpawnGrenade() {
    const Ref<Object> grenade = FightMode_GameManager::instance->GetGrenade();
    // The pose must be set before `show`, because the grenade's `onEnable` pushes it along its
    // forward direction.
    grenade->setPoseOf(*GrenadSpwanPoint);
    show(grenade);
    hide(InHandGrenade);
}

COMPONENT(GrenadeSc, Component) { FIELDS(Rig, ForwardForce, Effect, BlastTime); }

void GrenadeSc::onEnable() {
    // One kick for the throw; `onFrame` adds a slight push afterwards.
    Rig->addForce(object().forward() * ForwardForce, physics::ForceMode::Impulse);
    callAfter(BlastTime, &GrenadeSc::explode);
}

void GrenadeSc::explode() {
    showAt(Effect, object());
    hide(object());
}
