/*
 * Locks a mode's button until its setting is 1, and draws button, lock and hint from the settings.
 * `Chk_Coins` stores the unlock and has `check` run again a moment later. A second setting can
 * open the button too, when it holds this button's own number.
 */
#include "shell/modes/mode_lock.h"

#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "shell/modes/mode_scroller.h"

namespace {

constexpr auto kExtraUnlock = "unLock_Mode_AD";
constexpr float kCheckDelay = 0.25f;

}  // namespace

COMPONENT(myLockSystem, RewardedOffer) {
    FIELDS(useLock, modelevel, hinT, Hint_Img, Lock, SetName, Lock_Active);
    FIELDS(mde_2_nxt, m2n_SetName, mde_2_nxt_number, msn_code, unlock_ML, my_number, unLock_number);
    OPERATIONS(Btn_UnlockNow, Get_Coins, Btn_Cancel, Btn_M2N, chk_LA, chkP);
}

void myLockSystem::onStart() {
    if (useLock) {
        check();
    } else {
        showLock(false);
    }
}

void myLockSystem::check() {
    const bool unlocked = settings::getInt(SetName) == 1;
    setClickable(unlocked);
    showLock(!unlocked);
    if (unlocked && modelevel) {
        // `unlocked` was read before this, so with `Lock_Active` the mode opens now and is locked
        // again at the next check.
        chk_LA();
        if (settings::getInt(m2n_SetName) != 1) Btn_M2N();
    }

    unLock_number = settings::getInt(kExtraUnlock);
    // Comes last, as it overrides the lock drawn above.
    if (unlock_ML && unLock_number == my_number) {
        setClickable(true);
        show(Hint_Img);
        hide(Lock);
    }
}

void myLockSystem::showLock(bool locked) {
    if (modelevel && hinT) setShown(Hint_Img, !locked);
    // Without `modelevel` the lock is this object's first child.
    setShown(modelevel ? Lock : object().child(0), locked);
}

void myLockSystem::setClickable(bool clickable) {
    if (const auto button = sibling<ui::Button>()) button->interactable = clickable;
}

void myLockSystem::Btn_M2N() {
    if (!mde_2_nxt) return;
    // Marks the move as made, so that `check` does not repeat it at the next start.
    settings::setInt(m2n_SetName, 1);
    if (msn_code) msn_code->Select_Mode(mde_2_nxt_number);
}

void myLockSystem::chk_LA() {
    if (Lock_Active) settings::setInt(SetName, 0);
}

void myLockSystem::Chk_Coins() {
    ads::announce("You Got Successfully Unlocked.");
    settings::setInt(SetName, 1);
    startRoutine(checkSoon());
}

Routine myLockSystem::checkSoon() {
    co_await until::seconds(kCheckDelay);
    check();
}
