/*
 * Runs an enemy from its start to its death. On start it picks a look, joins the registry that
 * EnemyManager shares among enemies, and soon after turns its place there into a depth offset. In
 * each frame it measures the gap to its target, and once the target has been spotted it walks,
 * waits or attacks, as its range and tactic say. The tactic is mostly set from outside, by the
 * manager; being caught in a web or dying overrides it and halts the walking.
 */
#include "fight/enemies/enemy_ai.h"

#include "fight/enemies/enemy_manager.h"
#include "fight/fighters/unit_animator.h"
#include "fight/level/controller.h"
#include "fight/level/waves.h"
#include "fight/sound/audio_player.h"
#include "platform/render/renderer.h"

using enum ENEMYTACTIC;

namespace {

constexpr float kSpreadDelay = 0.1f;
constexpr float kSpreadMargin = 0.1f;
constexpr float kStrikingDepth = 0.75f;  ///< A brawler attacks only this near to the hero's line.
constexpr float kBackOffSeconds = 2.5f;
constexpr float kCorpseSeconds = 2;

}  // namespace

COMPONENT(EnemyAI, EnemyActions) {
    FIELDS(enableAI, net, skinnedMeshRenderer, MeshRender, isRendering, MeshOffCheck);
    OPERATIONS(SetZSpread, WebMeshOn, StunOff, Death);
}

void EnemyAI::onStart() {
    chooseLook();
    EnemyManager::enemyList->push_back(object());
    // The index in the registry is only parked here; SetZSpread turns it into a distance. The
    // short delay lets enemies that start together all register first, so that they share one
    // count.
    ZSpread = static_cast<float>(EnemyManager::enemyList->count() - 1);
    callAfter(kSpreadDelay, &EnemyAI::SetZSpread);
    EnemyActions::onStart();
}

// A foe of a single look keeps the mesh that its scene gave it; either way, that mesh may make it female.
void EnemyAI::chooseLook() {
    if (!skinnedMeshRenderer.empty()) {
        MeshRender = skinnedMeshRenderer[rng::range(0, skinnedMeshRenderer.count())];
        for (const auto& look : skinnedMeshRenderer) {
            if (look) look->object().setShown(look == MeshRender);
        }
    }
    if (MeshRender && MeshRender->sibling<FemaleNow>()) isFemale = true;
}

// Spreads the enemies evenly around the hero's line. With three enemies, a radius of 0.5 and a
// multiplier of 2, the middle is 1 and the last one gets (2 - 1) * 2 * 0.5 * 2 = 2. That is beyond
// an attack range of 1.4, so it becomes 1.3 and the enemy can still reach the hero.
void EnemyAI::SetZSpread() {
    const float middle = static_cast<float>(EnemyManager::enemyList->count() - 1) / 2;
    ZSpread = (ZSpread - middle) * 2 * capsule->localRadius() * zSpreadMultiplier;
    if (ZSpread > attackRangeDistance) ZSpread = attackRangeDistance - kSpreadMargin;
}

void EnemyAI::onFrame() {
    isRendering = MeshRender && MeshRender->isVisible();
    // The daze runs out even while the AI is off, because it is counted before the check below.
    if (UnconsciousDeadX && UnconciousTime > 0) {
        UnconciousTime -= timing::delta();
        UnconsciousDeadX = UnconciousTime > 0;
    }
    if (!target || !enableAI) return Ready();

    range = measureRange();
    if (isDead) return;
    // The frame that spots the target only sets the flag; decisions begin in the next one. States
    // other than idle and walking, such as an attack or a fall, run their course undisturbed.
    if (targetSpotted && ActiveAIStates.contains(enemyState)) {
        decide();
    } else if (distance < sightDistance) {
        targetSpotted = true;
    }
}

// Sorts by the gap along x first and uses depth only within reach. With the default distances, a
// hero 1.2 along and 0.5 deep is in attack range, but at a depth of 1.5 only in close range. At
// 3.5 along and 3 deep the full distance is 4.6, which is far.
RANGE EnemyAI::measureRange() {
    distanceToTarget = target->position() - object().position();
    distance = math::length(distanceToTarget);
    const float along = std::abs(distanceToTarget.x);
    if (along <= attackRangeDistance) {
        return std::abs(distanceToTarget.z) < hitZRange / 2 ? RANGE::ATTACKRANGE : RANGE::CLOSERANGE;
    }
    if (along < midRangeDistance) return RANGE::CLOSERANGE;
    return along > closeRangeDistance && distance < farRangeDistance ? RANGE::MIDRANGE : RANGE::FARRANGE;
}

void EnemyAI::decide() {
    if (Unconscious || UnconsciousDeadX) return;
    lookAt(*target);
    if (range != RANGE::ATTACKRANGE) {
        // An engaging enemy only closes in, since keepDistance returns at once for that tactic.
        if (enemyTactic == ENGAGE) walkTo(attackRangeDistance, 0);
        keepDistance(RangeMarging);
    } else if (cliffSpotted) {
        keepDistance(0);
    } else if (!attackIsDue()) {
        Ready();
    } else if (IsBoss || GunEnemy || BE_DistancePower || std::abs(distanceToTarget.z) < kStrikingDepth) {
        // With the default hit box of 2, attack range allows a depth of up to 1, so a brawler at
        // 0.9 is in range yet too far off the line. It backs off for a while instead of attacking.
        attack();
    } else {
        enemyTactic = KEEPMEDIUMDISTANCE;
        // This branch can run in many frames in a row; the check keeps a single reset pending.
        if (!isCallPending(&EnemyActions::ResetTactic)) callAfter(kBackOffSeconds, &EnemyActions::ResetTactic);
        keepDistance(RangeMarging);
    }
}

void EnemyAI::keepDistance(float closeMargin) {
    switch (enemyTactic) {
        case ENGAGE:
            return;
        case KEEPCLOSEDISTANCE:
            return walkTo(closeRangeDistance, closeMargin);
        case KEEPMEDIUMDISTANCE:
            return walkTo(midRangeDistance, RangeMarging);
        case KEEPFARDISTANCE:
            return walkTo(farRangeDistance, RangeMarging);
        case STANDSTILL:
            return Ready();
    }
}

void EnemyAI::WebMeshOn() {
    // A corpse returns before the flag is touched, and a second web on a caught enemy changes
    // nothing.
    if (isDead || std::exchange(MeshOffCheck, true)) return;
    show(net);
    Unconscious = true;
    animator->SetAnimatorTrigger("Stun");
    standStill();
    enemyTactic = STANDSTILL;
    enemyState = UNITSTATE::Stun;
    logging::info("Mesh On");
}

void EnemyAI::StunOff() {
    // Without a web this must not run on, or it would force a falling or struck enemy into IDLE.
    if (!std::exchange(MeshOffCheck, false)) return;
    Unconscious = false;
    hide(net);
    enemyState = UNITSTATE::IDLE;
    animator->resetTriggers({"Stun"});
    logging::info("StuntOff Call");
    // Drops a release that is still pending, which could otherwise end a later web too early.
    cancelCalls(&EnemyAI::StunOff);
}

void EnemyAI::Death() {
    // Set before anything else, so that further blows are refused and a second call does nothing.
    if (std::exchange(isDead, true)) return;
    logging::info("death");
    ++*EnemyDeathNumber;
    // Must come before the routines started below, which would otherwise be stopped as well.
    stopAllRoutines();
    cancelAllCalls();
    enableAI = false;
    animator->SetAnimatorBool("isDead", true);
    standStill();
    EnemyManager::RemoveEnemyFromList(object());
    object().setLayer(layers::kInterface);
    // An empty bar over a corpse tells the player nothing; it folds away as the fighter falls.
    playOnBar("Down");

    // Reads the state from before death, so DEATH is assigned only afterwards. A fighter who
    // already lies down plays the ground hit and, being dead, gets no trigger to stand up.
    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
        startRoutine(groundHit());
    } else {
        animator->SetAnimatorTrigger("Death");
    }
    GlobalAudioPlayer::PlaySFXAtPosition(isFemale ? "EnemyDeathFemale" : "EnemyDeath", object().position());
    startRoutine(animator->FlickerCoroutine(kCorpseSeconds));
    enemyState = UNITSTATE::DEATH;

    const Ref<FightMode_GameManager> controller = FightMode_GameManager::instance;
    if (controller) controller->EnemyKillCount();
    OnUnitDestroy->raise(object());
    if (controller && controller->WaveSystemRef) controller->WaveSystemRef->callReinforcementsIfDue();
}

COMPONENT(FemaleNow, Component) {}
