/*
 * Plays out what blows do to the hero, from a guarded hit to death and revival. Hit filters a
 * blow, offers it to block, takes off health and then picks a short recoil or a fall. The fall is
 * a routine that holds the state through the air, on the ground and while getting up. Death stops
 * all pending work before it leads to the game-over menu, and Revive clears the death flags and
 * returns the hero to IDLE.
 */
#include "fight/camera/camera_effects.h"
#include "fight/enemies/enemy_manager.h"
#include "fight/fighters/health.h"
#include "fight/fighters/unit_animator.h"
#include "fight/hero/combat.h"
#include "fight/hero/movement.h"
#include "fight/screens/screen_manager.h"
#include "fight/sound/audio_player.h"

using enum UNITSTATE;

namespace {

constexpr float kHitPush = 1.5f;
constexpr int kPlainReactions = 2;
constexpr float kGameOverDelay = 2;
constexpr float kGameOverFade = 1.3f;
constexpr float kReviveFade = 0.5f;
constexpr auto kGetUpState = "StandUp";  ///< The hero's clip of getting up off the ground.
constexpr float kGetUpBlend = 0.15f;

}  // namespace

void PlayerCombat::Hit(const fight::Attack& d) {
    if (timing::now() < LastHitTime + hitThreshold || !HitableStates.contains(state())) return;
    // Drops the pending Ready of an interrupted attack, which would otherwise end this reaction
    // too early.
    cancelAllCalls();
    fight::shakeCamera(kHitShake);
    if (block(*d)) return;

    animator->SetAnimatorBool("Defend", false);
    const bool soonAfterLast = timing::now() - LastHitTime < static_cast<float>(hitKnockDownResetTime);
    // With the defaults, hits at 10, 11 and 12.5 seconds count 1, 2 and 3, and the third knocks
    // the hero down; after a pause of 2 seconds the count is 1 again.
    hitKnockDownCount = soonAfterLast ? hitKnockDownCount + 1 : 1;
    LastHitTime = timing::now();
    animator->ShowHitEffect();
    if (const Ref<HealthSystem> health = sibling<HealthSystem>()) {
        health->SubstractHealth(d->damage);
        if (health->isDead()) return;
    }

    playAbove(d->hitSFX);
    if (hitKnockDownCount >= knockdownHitCount || !IsGrounded() || d->knockDown) {
        hitKnockDownCount = 0;
        // An earlier fall still running would go on setting states against the new one.
        stopRoutine(fall_);
        fall_ = startRoutine(fallDown(d->inflictor));
        playAbove(knockdownVoiceSFX);
        return;
    }

    const std::string reaction =
        d->CustomHitReaction ? d->HitReactNum : std::to_string(rng::range(1, kPlainReactions + 1));
    animator->SetAnimatorTrigger("Hit" + reaction);
    recoilFrom(d->inflictor);
}

bool PlayerCombat::block(const DamageObject& blow) {
    const bool facing = isFacingTarget(blow.inflictor);
    if (state() != DEFEND || blow.DefenceOverride || !(facing || blockAttacksFromBehind)) return false;
    animator->ShowDefendEffect();
    playAbove(defenceHitSFX);
    // Pushes away from the attacker: backwards when the hero faces the blow, forwards when it
    // comes from behind.
    animator->AddForce(facing ? -hitKnockBackForce : hitKnockBackForce);
    return true;
}

void PlayerCombat::recoilFrom(const Ref<Object>& inflictor) {
    SetVelocity({});
    playerState->SetState(HIT);
    // A blow without an inflictor counts as coming from the front.
    animator->AddForce(!inflictor || isFacingTarget(inflictor) ? -kHitPush : kHitPush);
    playAbove(hitVoiceSFX);
    callAfter(hitRecoveryTime, &PlayerCombat::Ready);
}

Routine PlayerCombat::fallDown(Ref<Object> inflictor) {
    playerState->SetState(KNOCKDOWN);
    animator->stopAllRoutines();
    co_await until::physicsStep();

    if (inflictor) currentDirection = fight::towards(object(), *inflictor);
    TurnToDir(currentDirection);
    // KNOCKDOWN shuts PlayerMovement out, so a jump left in progress would set off its land once
    // the hero is IDLE again.
    PlayerMov->CancelJump();
    PlayerMov->SetDirection(currentDirection);
    animator->SetAnimatorTrigger("KnockDown_Up");
    co_await leaveGround();
    co_await reachTop();
    animator->SetAnimatorTrigger("KnockDown_Down");
    co_await reachGround();

    animator->SetAnimatorTrigger("KnockDown_End");
    fight::shakeCamera(kLandingShake);
    animator->ShowDustEffectLand();
    GlobalAudioPlayer::PlaySFXAtPosition(dropSFX, object().position());
    // Copied once, so that each step of the slide is given the speed at touchdown.
    const Vec3 landing = rb->velocity;
    for (float t = 0; t < 1; t += timing::delta() * kSlideRate) {
        slide(landing, t);
        co_await until::nextFrame();
    }

    // The loop ends with its last step short of 1, so any speed left over is cleared here.
    SetVelocity({});
    co_await until::seconds(KnockdownTimeout);
    animator->SetAnimatorTrigger("StandUp");
    playerState->SetState(STANDUP);
    co_await until::seconds(KnockdownStandUpTime);
    playerState->SetState(IDLE);
}

void PlayerCombat::Death() {
    if (std::exchange(isDead, true)) return;
    // Has to come before showGameOver is started, or that would be stopped too. It also ends a
    // fall that would later set IDLE.
    stopAllRoutines();
    animator->stopAllRoutines();
    cancelAllCalls();
    SetVelocity({});
    playAbove(deathVoiceSFX);
    animator->SetAnimatorBool("Death", true);
    EnemyManager::PlayerHasDied();
    startRoutine(showGameOver());
}

void PlayerCombat::Revive() {
    if (!std::exchange(isDead, false)) return;
    if (const Ref<HealthSystem> health = sibling<HealthSystem>()) health->AddHealth(health->MaxHp);
    // PlayerMovement keeps a flag of its own, and canMove stays false while it is set.
    PlayerMov->isDead = false;
    playerState->SetState(IDLE);
    animator->SetAnimatorBool("Death", false);
    animator->animator->crossFade(kGetUpState, kGetUpBlend);
    if (const Ref<UIManager> screens = scenes::findFirst<UIManager>()) {
        screens->DisableAllScreens();
        screens->UI_fader->Fade(FADE::FadeIn, kReviveFade, 0);
    }
    EnemyManager::PlayerIsBack();
}

Routine PlayerCombat::showGameOver() {
    co_await until::seconds(kGameOverDelay);
    const Ref<UIManager> screens = scenes::findFirst<UIManager>();
    if (!screens) co_return;
    screens->UI_fader->Fade(FADE::FadeOut, kGameOverFade, 0);
    co_await until::seconds(kGameOverFade);
    // Comes 3.3 seconds after the death: the delay of 2 and then the fade of 1.3.
    screens->ShowMenu("GameOver");
}

void PlayerCombat::playAbove(const std::string& sound) const {
    GlobalAudioPlayer::PlaySFXAtPosition(sound, object().position() + math::kUp);
}
