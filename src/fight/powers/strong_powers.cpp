/*
 * Carries the four powers through the same stages. A click goes through begin(), which sets the
 * state, fires the clip's trigger and blocks the button for its cool-down. charge() then shows an
 * effect and books IdleNow() as a fallback, and the clip's event brings out the damage and calls
 * finish(). The rock differs in that PickStone() does the charging, once it is in the hand.
 */
#include "fight/powers/strong_powers.h"

#include "fight/fighters/unit_animator.h"
#include "fight/level/balances.h"

namespace {

constexpr float kLongestPower = 2;

}  // namespace

COMPONENT(HulkPowerFighting, Component) {
    FIELDS(PowersPref, HulkPowers, State, StoneBtnOffTime, ThrowStoneBtn, StoneInHand, StoneToThrow, StoneThPos);
    FIELDS(OnGroundParticles, OnGP_Pos, PunchBtnOffTime, PunchSingleBtn, GreenEffectInBody, OnGP_PunchEffect);
    FIELDS(OnGP_PunchPos, PunchDamageProvider, PunchThrPos, ClapBtnOffTime, ClapBtn, ClapEffect, ClapDamageProvider);
    FIELDS(GThrowBtnOffTime, GThrowBtn, GThrowEffect, GThrowDamageProvider);
    OPERATIONS(ThrowStoneClick, HeavyPunchClick, ClapClick, GThrowClick, ConditionCheck, PickStone, ThrowStone);
    OPERATIONS(PG_EffectShow, Clap_EffectShow, GThrow_EffectShow, IdleNow);
}

void HulkPowerFighting::onEnable() {
    // The place in the list is also the power number in the ownership key, so reordering the
    // buttons changes which purchase shows which.
    for (int i = 0; i < HulkPowers.count(); ++i) HulkPowers[i]->object().setShown(fight::isOwned(PowersPref, i));
}

void HulkPowerFighting::ThrowStoneClick() {
    begin(UNITSTATE::GroundRock, "PRoadBlock", ThrowStoneBtn, StoneBtnOffTime);
}

void HulkPowerFighting::HeavyPunchClick() {
    if (begin(UNITSTATE::GroundHeavyPunchSingle, "PGroundPunchSingle", PunchSingleBtn, PunchBtnOffTime)) {
        charge(GreenEffectInBody);
    }
}

void HulkPowerFighting::ClapClick() {
    if (begin(UNITSTATE::Clap, "PClamp", ClapBtn, ClapBtnOffTime)) charge(ClapEffect);
}

void HulkPowerFighting::GThrowClick() {
    if (begin(UNITSTATE::GroundThrow, "PGroundThrow", GThrowBtn, GThrowBtnOffTime)) charge(GThrowEffect);
}

bool HulkPowerFighting::begin(UNITSTATE state, const char* trigger, const Ref<ui::Button>& button, float coolDown) {
    ConditionCheck();
    // Refusing here, before the button is touched, keeps a repeated press from restarting the clip
    // or booking a second cool-down.
    if (State->state() == state) return false;
    button->interactable = false;
    callAfter(coolDown, [button] { button->interactable = true; });
    State->animator->SetAnimatorTrigger(trigger);
    State->playerState->SetState(state);
    return true;
}

void HulkPowerFighting::charge(const Ref<Object>& effect) {
    show(effect);
    // Brings the hero to rest after two seconds if the clip is interrupted and its event never
    // calls finish().
    callAfter(kLongestPower, &HulkPowerFighting::IdleNow);
}

void HulkPowerFighting::finish() {
    State->playerState->SetState(UNITSTATE::IDLE);
    // A fallback left standing would cut the next power short: after a clap finished at 0.5
    // seconds, a punch begun at 1 second would be sent to rest at 2.
    cancelCalls(&HulkPowerFighting::IdleNow);
}

void HulkPowerFighting::PickStone() {
    OnGroundParticles->setPosition(OnGP_Pos->position());
    show(OnGroundParticles);
    charge(StoneInHand);
}

void HulkPowerFighting::ThrowStone() {
    hide(StoneInHand);
    spawn(StoneToThrow, StoneThPos->position(), StoneThPos->rotation());
    finish();
}

void HulkPowerFighting::PG_EffectShow() {
    show(OnGP_PunchEffect);
    spawn(PunchDamageProvider, OnGP_PunchPos->position(), OnGP_PunchPos->rotation());
    finish();
}

void HulkPowerFighting::Clap_EffectShow() {
    show(ClapDamageProvider);
    finish();
}

void HulkPowerFighting::GThrow_EffectShow() {
    show(GThrowDamageProvider);
    finish();
}

void HulkPowerFighting::IdleNow() {
    // The fallback may come after the hero has gone into some other state, which it must not
    // overwrite.
    if (fight::isStrongPower(State->state())) State->playerState->SetState(UNITSTATE::IDLE);
}
