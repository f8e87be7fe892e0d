/*
 * Answers the events that animation clips send to a fighter's model, mostly by passing them on.
 * Hits and readiness go to the hero's combat or the enemy's AI, as isplayer decides; the other
 * events reach their partners through the component's references, which must be set for the kind
 * of fighter whose clips send them. Some answers come in two parts, one at once and one after a
 * delay through callAfter.
 */
#include "fight/camera/camera_effects.h"
#include "fight/enemies/enemy_ai.h"
#include "fight/enemies/gunner.h"
#include "fight/fighters/unit_animator.h"
#include "fight/hero/combat.h"
#include "fight/hero/movement.h"
#include "fight/hero/projectile.h"
#include "fight/input/input_manager.h"
#include "fight/sound/audio_player.h"

namespace {

constexpr float kDodgeRecovery = 0.2f;
constexpr float kLookResetDelay = 0.5f;
constexpr float kBossLookResetDelay = 1;
constexpr int kPlayerLayer = 9;

}  // namespace

// The early returns mean that the log lines are reached only when the component is missing. Ready
// makes no such check and needs the component to be there.
void UnitAnimator::Check4Hit() {
    if (isplayer) {
        if (const auto hero = fighter().get<PlayerCombat>()) return hero->CheckForHit();
        logging::info("no player combat component found on gameObject '{}'.", fighter().name());
    } else {
        if (const auto enemy = fighter().get<EnemyAI>()) return enemy->CheckForHit();
        logging::info("no enemy AI component found on gameObject '{}'.", fighter().name());
    }
}

void UnitAnimator::Ready() {
    if (isplayer) {
        fighter().get<PlayerCombat>()->Ready();
    } else {
        fighter().get<EnemyAI>()->Ready();
    }
}

void UnitAnimator::PlaySFX(const std::string& name) {
    GlobalAudioPlayer::PlaySFXAtPosition(name, object().position() + math::kUp);
}

void UnitAnimator::CamShake(float intensity) { fight::shakeCamera(intensity); }

void UnitAnimator::KnockDown() { combat->KnockDown(); }

void UnitAnimator::SpawnProjectile(const std::string& name) {
    const Ref<PlayerCombat> hero = fighter().get<PlayerCombat>();
    if (!hero) return;
    const Ref<ProjectileSpawnPos> muzzle = hero->weaponBone->getInChildren<ProjectileSpawnPos>();
    // Without a marked muzzle under the weapon bone, the shot starts at the bone itself.
    const Vec3 from = muzzle ? muzzle->object().position() : hero->weaponBone->position();
    const Ref<Object> shot = fight::spawnEffect(scenes::loadTemplate(name), from);
    const Ref<Projectile> projectile = shot ? shot->get<Projectile>() : nullptr;
    if (!projectile) return;
    projectile->direction = static_cast<int>(hero->currentDirection);
    // With no weapon in hand the projectile keeps the damage it came with.
    if (hero->currentWeapon) projectile->SetDamage(hero->currentWeapon->damageObject);
}

void UnitAnimator::DodgeEnd() {
    SetAnimatorTrigger("DodgeOff");
    RootOff();
    // The trigger and root motion change at once, but the state becomes IDLE only 0.2 s later.
    callAfter(kDodgeRecovery, &UnitAnimator::IdleNow);
}

void UnitAnimator::IdleNow() { combat->playerState->SetState(UNITSTATE::IDLE); }

void UnitAnimator::OnStandUp() {
    const float x = InputManager::instance->CheckingDir.x;
    // A centred stick keeps the present facing; ofStick would turn 0 into Right.
    if (x == 0) return;
    currentDirection = fight::ofStick(x);
    combat->PlayerMov->SetDirection(currentDirection);
}

void UnitAnimator::RunNow() { combat->PlayerMov->MoveBhai = true; }

void UnitAnimator::StopNow() {
    combat->PlayerMov->MoveBhai = false;
    // Clearing the flag does not touch the body's speed, so that is zeroed here too.
    combat->rb->velocity = {};
}

void UnitAnimator::PlayEffect(int index) {
    // The effect is one object used again and again, so it is moved to its place before it is
    // shown. Both lists need an entry at this index.
    combat->SwordEffect[index]->setPoseOf(*combat->EffectPos[index]);
    show(combat->SwordEffect[index]);
}

void UnitAnimator::LayerChange(int layer) {
    // Clips say 8 for the hittable layer, which becomes 9 here; other numbers are used as they
    // are.
    fighter().setLayer(layer == kHittable ? kPlayerLayer : layer);
    if (layer == kOutOfReach) animator->applyRootMotion = true;
}

void UnitAnimator::SetAction() { combat->attackNum = -1; }

void UnitAnimator::SpawnProjectile_Enemy(const std::string& name) {
    const Ref<Object> source = E_combat ? scenes::loadTemplate(name) : nullptr;
    if (!source) return;
    const Object& muzzle = *E_combat->BulletSawnPoint;
    const Ref<Projectile_Enemy> bullet = spawn(source, muzzle.position(), muzzle.rotation())->get<Projectile_Enemy>();
    if (!bullet) return;
    bullet->Anim = this;
    // Set before the damage is handed over, so the bullet's damage names this enemy as its source.
    E_combat->BulletDamage->inflictor = E_combat->object();
    bullet->damage = E_combat->BulletDamage;
    logging::info("component added");
}

void UnitAnimator::Freeze() {
    // The y axis stays free, so a frozen enemy can still fall. Rotation is locked both here and in
    // UnFreeze.
    EA->rb->frozenPosition = physics::Axes::XZ;
    EA->rb->frozenRotation = physics::Axes::All;
}

void UnitAnimator::UnFreeze() {
    EA->rb->frozenPosition = physics::Axes::None;
    EA->rb->frozenRotation = physics::Axes::All;
}

void UnitAnimator::StunOff() { EAI->StunOff(); }

void UnitAnimator::OnLookAt() { EA->LookAtPlayer = true; }

void UnitAnimator::OffLookAt() { stopLooking(kLookResetDelay); }

void UnitAnimator::OffLookAtBoss() { stopLooking(kBossLookResetDelay); }

// The flag drops at once, so onFrame takes the yaw back unless CT is set; the full rotation is
// restored after the delay.
void UnitAnimator::stopLooking(float resetAfter) {
    EA->LookAtPlayer = false;
    callAfter(resetAfter, &UnitAnimator::ResetRotation);
}

void UnitAnimator::ResetRotation() {
    // A shooter's own reference rotation goes before that of EA.
    object().setRotation((E_combat ? E_combat->DummyRotation : EA->DummyRotation)->rotation());
}

void UnitAnimator::LarerOn() { show(E_combat->LaserObj); }
