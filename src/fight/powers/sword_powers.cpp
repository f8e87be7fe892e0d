/*
 * Plays the sword powers as timed routines on top of TargetedPowers. The dash picks an enemy, runs
 * to it and cuts; the high sword needs no enemy and turns only if one is near. Both lock the
 * buttons for PowersOnTime and end in IdleNow(), which also ends the thrown wave begun by shoot().
 */
#include "fight/powers/sword_powers.h"

#include "fight/fighters/unit_animator.h"

namespace {

constexpr float kHighSwordSeconds = 2.5f;
constexpr float kStandUpDelay = 1;

}  // namespace

COMPONENT(DeadXPowerHandler, TargetedPowers) {
    FIELDS(PReachBtn, SwordHighBtn, SwordLowBtn, HighSwordDPrUp, HighSwordDPdown, PReach, PReachUp, SwordHighCheck);
    FIELDS(SwordHighTime, SwordHighUnlocked);
    OPERATIONS(OnReachAttackClick, HighSwordCall, DPSH, WebShootClick);
}

void DeadXPowerHandler::OnReachAttackClick() {
    if (fight::isKnockedDown(State->state()) || PReach || AgainClick || !NearbyEnemyDown_Custom()) return;
    PReach = AgainClick = true;
    SwordHighCheck = false;
    face(*NearEnemy);
    startRoutine(dashAndCut());
    enter(UNITSTATE::SwordReach);
    lockButtons();
    startCoolDown(kFirstPower);
}

void DeadXPowerHandler::lockButtons() {
    SwordHighTime = kHoldSeconds;
    setButtonsLive(false);
    callAfter(PowersOnTime, &TargetedPowers::PowersInteractible);
}

Routine DeadXPowerHandler::dashAndCut() {
    trigger("SwordReach");
    co_await dashToEnemy();
    trigger("Attack");
    SwordHighCheck = false;
    callAfter(kRecovery, &DeadXPowerHandler::IdleNow);
}

Routine DeadXPowerHandler::highSword() {
    // The cool-down is started only when an enemy is found, though the blow is played either way.
    if (NearbyEnemyDown_Custom()) {
        face(*NearEnemy);
        startCoolDown(kSecondPower);
    }
    lockButtons();
    trigger("SwordHigh");
    co_await until::seconds(kHighSwordSeconds);
    // Rest comes 2.6 seconds after the start, the stand-up trigger at 3.5, and its reset at 3.6,
    // since IdleNow() does not reset that one.
    callAfter(kRecovery, &DeadXPowerHandler::IdleNow);
    co_await until::seconds(kStandUpDelay);
    trigger("StandUp");
    co_await until::seconds(kRecovery);
    State->animator->resetTriggers({"StandUp"});
}

void DeadXPowerHandler::IdleNow() {
    leave(State->state() == UNITSTATE::SwordReach);
    // Here AgainClick lasts until the power ends, as there is no release handler to clear it.
    PReach = PReachUp = SwordHighCheck = AgainClick = false;
    State->animator->resetTriggers({"Attack", "MoveTo", "SwordHigh", "SwordReach"});
}
