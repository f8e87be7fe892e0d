/*
 * Takes an enemy through a blow: refuse it, block it, or take the damage and react. A reaction is
 * either a timed stagger or a routine that carries the fighter through flight, landing, lying and
 * rising. Each accepted blow first cancels the calls and routines of the one before, so two
 * reactions do not compete for the state and velocity. All paths that leave the enemy alive and
 * unblocked end in a delayed call to Ready.
 */
#include "fight/camera/camera_effects.h"
#include "fight/enemies/enemy_actions.h"
#include "fight/enemies/enemy_manager.h"
#include "fight/fighters/health.h"
#include "fight/fighters/unit_animator.h"
#include "fight/sound/audio_player.h"

namespace {

constexpr int kPercent = 100;
constexpr float kSlowMotionSeconds = 0.2f;
constexpr float kDazeSeconds = 2;
constexpr float kBarAfterFall = 0.2f;
constexpr float kBarAfterThrow = 0.3f;

}  // namespace

void EnemyActions::Hit(const fight::Attack& d) {
    if (!accepts(*d)) return;
    cancelAllCalls();
    stopAllRoutines();
    animator->stopAllRoutines();
    standStill();
    // Being struck also restarts the wait for the enemy's own next attack.
    lastAttackTime = timing::now();

    if (!d->DefenceOverride && defendableStates.contains(enemyState) &&
        static_cast<float>(rng::range(0, kPercent)) < defendChance) {
        return defend();
    }

    showImpact(*d);
    if (const Ref<HealthSystem> health = sibling<HealthSystem>()) {
        health->SubstractHealth(d->damage);
        // A blow that kills starts no reaction, which would disturb the death.
        if (health->isDead()) return;
    }
    reactTo(*d);
}

bool EnemyActions::accepts(const DamageObject& blow) const {
    if (isDead) return false;
    // Decided before the set of states below, which also contains this one, so that only ground
    // attacks reach a lying fighter. One in the air, in KNOCKDOWN or UPSKY, is refused by that
    // set.
    if (enemyState == KNOCKDOWNGROUNDED) return blow.isGroundAttack;
    return enemyState == Stun || HitableStates.contains(enemyState);
}

void EnemyActions::defend() {
    enemyState = DEFEND;
    animator->ShowDefendEffect();
    animator->SetAnimatorTrigger("Defend");
    GlobalAudioPlayer::PlaySFX("DefendHit");
    setFacing(currentDirection);
}

void EnemyActions::showImpact(const DamageObject& blow) const {
    const Vec3 here = object().position();
    GlobalAudioPlayer::PlaySFXAtPosition(blow.hitSFX, here);
    // The height is measured from the attacker's base, so the effect appears where the blow was
    // aimed even if the two stand at different heights.
    const float base = blow.inflictor ? blow.inflictor->position().y : here.y;
    fight::spawnEffect(animator->HitEffect, {here.x, base + blow.collHeight, here.z});
    fight::shakeCamera(kHitShake);
    if (blow.slowMotionEffect) fight::startSlowMotion(kSlowMotionSeconds);
}

void EnemyActions::reactTo(const DamageObject& blow) {
    if (enemyState == KNOCKDOWNGROUNDED) {
        enemyState = GROUNDHIT;
        startRoutine(groundHit());
        return;
    }
    turnToInflictor(blow.inflictor);
    // The daze is set before the kind of reaction is chosen, so it can accompany a fall, a throw
    // or a stagger.
    if (blow.UnconciousCondition) {
        UnconsciousDeadX = true;
        UnconciousTime = kDazeSeconds;
    }
    if (blow.knockDown) {
        startRoutine(fallDown(blow.inflictor));
        // A StandUp trigger left over from an earlier rise would otherwise lift the fighter during
        // this fall.
        animator->resetTriggers({"StandUp"});
        return;
    }
    if (blow.UpSky) {
        startRoutine(flyUp(blow.inflictor));
        return;
    }

    // Alternates the two plain reactions: from 0 it gives Hit2, then Hit1, then Hit2. A custom
    // reaction leaves the number alone.
    if (!blow.CustomHitReaction) rand = rand < 2 ? 2 : 1;
    animator->SetAnimatorTrigger("Hit" + (blow.CustomHitReaction ? blow.HitReactNum : std::to_string(rand)));
    animator->AddForce(blow.CustomHitReaction ? KnockbackForce : -KnockbackForce);
    enemyState = HIT;
    // Whoever is struck takes over the fight, and the other active enemies are held back.
    if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(object());
    callAfter(hitRecoveryTime, &EnemyActions::Ready);
}

void EnemyActions::turnToInflictor(const Ref<Object>& inflictor) {
    turnTo(inflictor ? fight::towards(object(), *inflictor) : DIRECTION::Left);
}

// The inflictor is passed by value because the routine is suspended and outlives the caller's
// reference.
Routine EnemyActions::fallDown(Ref<Object> inflictor) {
    enemyState = KNOCKDOWN;
    co_await until::physicsStep();
    turnToInflictor(inflictor);
    animator->SetAnimatorTrigger("KnockDown_Up");
    co_await leaveGround();
    co_await reachTop();
    animator->SetAnimatorTrigger("KnockDown_Down");
    playOnBar("Down");
    co_await reachGround();
    animator->SetAnimatorTrigger("KnockDown_End");
    co_await landAndRise(kBarAfterFall);
}

Routine EnemyActions::flyUp(Ref<Object> inflictor) {
    enemyState = UPSKY;
    turnToInflictor(inflictor);
    logging::info("KnockDownUp");
    animator->SetAnimatorTrigger("KnockDown_UpSky");
    co_await leaveGround();
    co_await landAndRise(kBarAfterThrow);
}

Routine EnemyActions::landAndRise(float barDelay) {
    // A bar over a fighter who lies on the ground would hang in the air; it comes back as he rises.
    playOnBar("Down");
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", object().position());
    animator->SetAnimatorFloat("MovementSpeed", 0);
    animator->ShowDustEffectLand();
    // Set before the slide, so ground attacks already count while the fighter is still sliding.
    enemyState = KNOCKDOWNGROUNDED;
    fight::shakeCamera(kLandingShake);
    animator->ShowDustEffectLand();

    const Vec3 landing = rb->velocity;
    for (float t = 0; t < 1; t += timing::delta() * kSlideRate) {
        slide(landing, t);
        co_await until::physicsStep();
    }
    // The loop ends before the slide has quite reached zero; this queues the full stop.
    standStill();
    co_await until::seconds(KnockdownTimeout);
    enemyState = STANDUP;
    scheduleRise(barDelay);
}

// The state stays GROUNDHIT while he lies there, so further blows are refused until Ready.
Routine EnemyActions::groundHit() {
    cancelAllCalls();
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", object().position());
    animator->SetAnimatorTrigger("GroundHit");
    co_await until::seconds(KnockdownTimeout);
    scheduleRise(kBarAfterThrow);
}

void EnemyActions::scheduleRise(float barDelay) {
    if (!isDead) animator->SetAnimatorTrigger("StandUp");
    // Both are delayed calls, so a blow during the rise cancels them along with the rest.
    callAfter(standUpTime, &EnemyActions::Ready);
    callAfter(barDelay, &EnemyActions::UpTime);
}
