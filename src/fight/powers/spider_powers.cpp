/*
 * Runs a web power from press to rest. OnWebClick() picks the target and enters the state,
 * onFrame() measures the hold, and castLine(), started by SpawnWeb(), throws the line and branches
 * into pull() or zip(). PullEnemyCheck carries that choice, and NearEnemy the target, which may be
 * gone after a wait. IdleNow() clears webReach, without which no new press is accepted.
 */
#include "fight/powers/spider_powers.h"

#include "fight/enemies/enemy_actions.h"
#include "fight/fighters/unit_animator.h"
#include "fight/level/balances.h"
#include "platform/kits/tween/tween.h"
#include "traversal/lines/spring_rope.h"

namespace {

constexpr auto kPowerPrefix = "SpiderPower";
constexpr int kPullPower = 2;
constexpr float kThrowDelay = 0.05f;
constexpr float kLineFlight = 0.15f;
constexpr float kPullSeconds = 0.5f;
constexpr float kPullRecovery = 0.2f;
constexpr float kDazeAfterPull = 1;

}  // namespace

COMPONENT(SpiderPower_Fight, TargetedPowers) {
    FIELDS(Rope, InHandRopePos, DummyHandPos, WebReachBtn, WebThrowBtn, WebPullBtn, WebComboBtn, WebObj, LeftPos);
    FIELDS(RightPos, PullTime, webReach, webReachUp, PullEnemyCheck, closestEnemy);
    OPERATIONS(OnWebClick, OnWebClickUp, SpawnWeb, WebShootClick, web_shoot_left, web_shoot_right, ReleaseRope);
    OPERATIONS(ReachToEnemy);
}

void SpiderPower_Fight::onEnable() { Rope->throwTransform = InHandRopePos; }

void SpiderPower_Fight::onFrame() {
    // The count stops at release: a press of 0.1 seconds stays a zip, while one held past 0.2 asks
    // for a pull if that power is owned.
    if (!webReach || webReachUp || !fight::isOwned(kPowerPrefix, kPullPower)) return;
    PullTime -= timing::delta();
    if (PullTime <= 0) PullEnemyCheck = true;
}

void SpiderPower_Fight::OnWebClick() {
    // The search comes last because it overwrites NearEnemy, which a zip or pull under way still
    // needs.
    if (fight::isKnockedDown(State->state()) || webReach || AgainClick || !NearbyEnemyDown_Custom()) return;
    PullTime = kHoldSeconds;
    webReach = AgainClick = true;
    PullEnemyCheck = false;
    face(*NearEnemy);
    trigger("WebReach");
    enter(UNITSTATE::WebReach);
    startCoolDown(kFirstPower);
}

void SpiderPower_Fight::OnWebClickUp() {
    if (NearEnemy && !std::exchange(webReachUp, true)) callAfter(PowersOnTime, &TargetedPowers::PowersInteractible);
    PullTime = kHoldSeconds;
    AgainClick = false;
}

Routine SpiderPower_Fight::castLine() {
    if (NearEnemy) {
        // Kept from before the wait, so the line has somewhere to go if the target is gone by
        // then.
        const Vec3 chest = NearEnemy->position() + math::kUp;
        DummyHandPos->setPosition(InHandRopePos->position());
        Rope->throwTransform = DummyHandPos;
        co_await until::seconds(kThrowDelay);
        Rope->Throw(NearEnemy ? NearEnemy->position() + math::kUp : chest);
        co_await until::seconds(kLineFlight);
        if (!NearEnemy) {
            ReleaseRope();
        } else if (PullEnemyCheck) {
            co_await pull(NearEnemy);
        } else {
            co_await zip();
        }
    }
    PullEnemyCheck = false;
    PullTime = kHoldSeconds;
    callAfter(kRecovery, &SpiderPower_Fight::IdleNow);
}

Routine SpiderPower_Fight::pull(Ref<Object> enemy) {
    trigger("WebPull");
    const Ref<EnemyActions> victim = enemy->get<EnemyActions>();
    if (victim) {
        victim->animator->SetAnimatorTrigger("Pull");
        logging::info("Pulling Enemy");
        victim->Unconscious = true;
    }
    // Needs NearEnemy, so it must run before that is cleared below. With the hero at x = 2 and the
    // enemy on its right, the enemy ends at x = 2.75, or nearer if a wall intervenes.
    kits::tween::move(enemy, markPointNear(State->object(), kArmsLength), kPullSeconds);
    ReleaseRope();
    co_await until::seconds(kPullSeconds);

    NearEnemy = nullptr;
    State->animator->resetTriggers({"WebAttack", "WebReach"});
    if (victim) victim->ResetTactic();
    // The hero is released 0.2 seconds after the pull, while the victim stays unconscious for a
    // full second.
    callAfter(kPullRecovery, &SpiderPower_Fight::IdleNow);
    co_await until::seconds(kDazeAfterPull);
    if (victim) victim->Unconscious = false;
}

Routine SpiderPower_Fight::zip() {
    trigger("MoveTo");
    ReleaseRope();
    co_await dashToEnemy();
    trigger("WebAttack");
}

void SpiderPower_Fight::WebShootClick() {
    if (shoot(UNITSTATE::WebShoot)) startCoolDown(kSecondPower);
}

void SpiderPower_Fight::ReleaseRope() { Rope->Release(false); }

void SpiderPower_Fight::IdleNow() {
    // A hero that has left the web states in the meantime keeps its new state.
    leave(fight::isWebPower(State->state()));
    webReach = webReachUp = false;
    State->animator->resetTriggers({"WebAttack", "MoveTo", "WebPull"});
}
