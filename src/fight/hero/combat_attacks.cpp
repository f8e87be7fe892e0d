/*
 * Turns button events into the hero's blows and works out whom they strike. A press is matched
 * first against the hero's situation, then against the punch and kick combos, and the chosen blow
 * is recorded in lastAttack and its companions, which the hit tests and the combo timing read
 * later. On the ground, Ready runs when the blow's duration is over and either returns to IDLE or
 * starts the queued follow-up. A jump kick is a routine instead, looking for victims in each frame
 * until the state changes.
 */
#include "fight/camera/camera_effects.h"
#include "fight/fighters/unit_animator.h"
#include "fight/hero/combat.h"
#include "fight/input/input_manager.h"
#include "fight/input/touch_controls.h"

using enum UNITSTATE;

namespace {

constexpr float kStickAtRest = 5;  ///< Canvas units of the knob from its centre.
// Seconds before a jump kick can strike.
constexpr float kJumpKickWindUp = 0.1f;
constexpr float kKnockDownWindow = 1;
constexpr float kForwardDodgeFactor = 2.5f;
// Negative, so that the push goes against the facing; this and the forward factor both scale
// KnockbackForce.
constexpr float kBackwardDodgeFactor = -10;
constexpr int kDodgeButton = 0;

/// The values of the animator's "DodgeDir".
enum DodgeClip { kDodgeBack, kDodgeAhead, kDodgeLeft, kDodgeRight };

fight::Attack entryOf(const List<fight::Attack>& combo, int index) { return combo.has(index) ? combo[index] : nullptr; }

bool playable(const fight::Attack& blow) { return blow && !blow->animTrigger.empty(); }

}  // namespace

void PlayerCombat::OnInputEvent(const std::string& action, BUTTONSTATE button) {
    if (!playerState || !AttackStates.contains(state()) || isDead) return;
    const bool pressed = button == BUTTONSTATE::PRESS;
    // A press that suits the situation is used up here and does not reach the combo code or the
    // reset below.
    if (pressed && isGrounded && attackByPosition(action)) return;
    // From -1 the next step of a combo is entry 0.
    if (resetComboChainOnChangeCombo && action != lastAttackInput) attackNum = -1;
    if (!pressed) return;

    if (isGrounded) {
        attackByCombo(action);
    } else if ((action == actions::kPunch || action == actions::kKick) && playable(JumpKickData)) {
        attack(JumpKickData, JUMPKICK, actions::kKick);
        // For JUMPKICK attack schedules no Ready; the state ends when PlayerMovement::land sets
        // LAND.
        startRoutine(jumpKick());
    }
}

// What a press means while running, at an item, with a weapon or over a fallen enemy. False when none of these holds.
bool PlayerCombat::attackByPosition(const std::string& action) {
    const bool punch = action == actions::kPunch;
    if (!punch && action != actions::kKick) return false;

    if (state() == RUN) {
        animator->SetAnimatorBool("Run", false);
        tryAttack(punch ? RunningPunch : RunningKick, ATTACK, action);
    } else if (punch && currentWeapon) {
        useWeapon();
    } else if (punch && itemInRange) {
        startPickUp();
    } else if (state() != (punch ? PUNCH : KICK) && NearbyEnemyDown()) {
        // While the hero is already in PUNCH or KICK the same button skips this case, so that the
        // press can queue the next combo blow instead.
        tryAttack(punch ? GroundPunchData : GroundKickData, punch ? GROUNDPUNCH : GROUNDKICK, action);
    } else {
        return false;
    }
    return true;
}

void PlayerCombat::attackByCombo(const std::string& action) {
    const bool atRest = state() != PUNCH && state() != KICK;
    if (action == actions::kPunch) {
        if (atRest) {
            punchFromRest();
        } else if (state() == PUNCH && !continuePunchCombo && PunchCombo.has(attackNum + 1)) {
            // One press is remembered for Ready to use. Further punches during the same blow
            // change nothing, and the last entry of the combo queues nothing.
            continuePunchCombo = true;
            continueKickCombo = false;
            logging::info("Combo Continue");
        }
    } else if (action == actions::kKick) {
        if (atRest) {
            advanceCombo(KickCombo, continueKickCombo);
            if (const fight::Attack blow = entryOf(KickCombo, attackNum)) attack(blow, KICK, action);
        } else if (state() == KICK && !continueKickCombo && KickCombo.has(attackNum + 1)) {
            continuePunchCombo = false;
            continueKickCombo = true;
        }
    } else if (action == actions::kSpecialKick) {
        attack(KickCumbo, KICKCUMBO, action);
    } else if (action == actions::kDodge) {
        dodge();
    }
}

void PlayerCombat::punchFromRest() {
    const Ref<UIJoystick> stick = UIJoystick::Instance;
    const bool steering = stick && math::length(stick->handle->anchoredPosition()) >= kStickAtRest;
    // NearbyEnemyDown_Custom has to run first, since it sets the NearEnemy used here. A knob 4
    // units from its centre counts as at rest and lets the hero turn by itself; from 5 on, the
    // player's steering wins.
    if (NearbyEnemyDown_Custom() && !steering) flipTowards(*NearEnemy);
    advanceCombo(PunchCombo, continuePunchCombo);
    tryAttack(entryOf(PunchCombo, attackNum), PUNCH, actions::kPunch);
}

void PlayerCombat::advanceCombo(const List<fight::Attack>& combo, bool queued) {
    // The window is the last blow's duration plus its comboResetTime. With 0.4 and 0.5 seconds and
    // a blow at 10, a press before 10.9 goes from entry 0 to 1; a later press, or one after the
    // last entry, starts at 0.
    const bool inTime =
        lastAttack && timing::now() < lastAttackTime + lastAttack->duration + lastAttack->comboResetTime;
    attackNum = inTime && !queued && combo.has(attackNum + 1) ? attackNum + 1 : 0;
}

void PlayerCombat::tryAttack(const fight::Attack& blow, UNITSTATE newState, const std::string& input) {
    if (playable(blow)) attack(blow, newState, input);
}

void PlayerCombat::attack(const fight::Attack& blow, UNITSTATE newState, const std::string& input) {
    noteAttack(blow, newState, input);
    if (isGrounded) SetVelocity({});
    if (blow->forwardForce > 0) animator->AddForce(blow->forwardForce);
    if (newState != JUMPKICK) callAfter(blow->duration, &PlayerCombat::Ready);
}

void PlayerCombat::noteAttack(const fight::Attack& blow, UNITSTATE newState, const std::string& input) {
    if (playable(blow)) animator->SetAnimatorTrigger(blow->animTrigger);
    playerState->SetState(newState);
    blow->inflictor = object();
    lastAttack = blow;
    lastAttackTime = timing::now();
    lastAttackInput = input;
    // Kept apart from currentDirection so that CheckForHit tests the side on which the blow began,
    // even if the hero turns meanwhile.
    lastAttackDirection = currentDirection;
    TurnToDir(currentDirection);
}

void PlayerCombat::Ready() {
    // With comboContinueOnHit a miss drops the queued blow, and zeroing lastAttackTime closes the
    // window that advanceCombo checks.
    if (comboContinueOnHit && !targetHit) {
        continuePunchCombo = continueKickCombo = false;
        lastAttackTime = 0;
    }
    if (!continuePunchCombo && !continueKickCombo) return playerState->SetState(IDLE);

    const bool punch = continuePunchCombo;
    const List<fight::Attack>& combo = punch ? PunchCombo : KickCombo;
    // Cleared before the next blow starts, so that a press during it can queue one more.
    continuePunchCombo = continueKickCombo = false;
    attackNum = combo.has(attackNum + 1) ? attackNum + 1 : 0;
    tryAttack(entryOf(combo, attackNum), punch ? PUNCH : KICK, punch ? actions::kPunch : actions::kKick);
}

void PlayerCombat::CheckForHit() {
    const List<Ref<Object>> touched = touchedBy(lastAttackDirection);
    if (touched.empty()) targetHit = false;
    for (const Ref<Object>& victim : touched) {
        if (fight::strike(*victim, lastAttack)) targetHit = true;
    }
    // The weapon is told once for the whole blow, however many victims were struck.
    if (lastAttackInput == kWeaponInput && targetHit && currentWeapon) currentWeapon->onHitSomething();
}

Routine PlayerCombat::jumpKick() {
    animator->SetAnimatorBool("JumpKickActive", true);
    List<Ref<Object>> struck;
    co_await until::seconds(kJumpKickWindUp);
    while (state() == JUMPKICK) {
        for (const Ref<Object>& victim : touchedBy(currentDirection)) {
            if (struck.contains(victim)) continue;
            // Noted before the strike, so a victim is tried at most once in a jump, even when the
            // strike does not land.
            struck.push_back(victim);
            if (fight::strike(*victim, lastAttack)) fight::shakeCamera(kHitShake);
        }
        co_await until::nextFrame();
    }
}

void PlayerCombat::KnockDown() {
    logging::info("KnockDownCall");
    KickCumbo->knockDown = true;
    callAfter(kKnockDownWindow, &PlayerCombat::DontDo);
}

void PlayerCombat::dodge() {
    // The push back of a blow just blocked would set the speed over the dodge's for its last steps.
    animator->stopAllRoutines();
    animator->SetAnimatorTrigger("Dodge");
    playerState->SetState(DODGE);
    const auto push = [this](DodgeClip clip, float force) {
        animator->SetAnimatorInt("DodgeDir", clip);
        // With a DodgeForceMultiplier of 10 and a KnockbackForce of 4, a forward dodge gives 100
        // along the facing and a backward one 400 against it.
        animator->AddForceDodge(DodgeForceMultiplier * force * fight::sign(currentDirection));
    };
    const bool facesRight = currentDirection == DIRECTION::Right;
    switch (InputManager::instance->DodgeDir) {
        case DodgeDirection::Forward:
            push(kDodgeAhead, KnockbackForce * kForwardDodgeFactor);
            break;
        case DodgeDirection::Backward:
            push(kDodgeBack, KnockbackForce * kBackwardDodgeFactor);
            break;
        case DodgeDirection::Up:
            push(facesRight ? kDodgeRight : kDodgeLeft, KnockdownUpForce);
            break;
        case DodgeDirection::Down:
            push(facesRight ? kDodgeLeft : kDodgeRight, KnockdownUpForce);
            break;
    }
    startRoutine(PowerClickFiller(kDodgeButton));
}
