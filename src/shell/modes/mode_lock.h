#pragma once

#include "ads/offers/rewarded_offer.h"

class ModeSelectionnew;

/// Keeps the button of its object locked until a rewarded advert sets a settings key.
class myLockSystem : public RewardedOffer {
public:
    bool useLock = false;
    bool modelevel = false;  ///< A mode card, with `Lock` and a hint. Any other button's first child is its lock.
    bool hinT = false;       ///< `Hint_Img` shows while unlocked.
    Ref<Object> Hint_Img;
    Ref<Object> Lock;
    std::string SetName;       ///< The key; 1 is unlocked.
    bool Lock_Active = false;  ///< An unlock lasts for one visit.

    bool mde_2_nxt = false;   ///< Unlocking also opens and selects a card of the scroller.
    std::string m2n_SetName;  ///< That card's key.
    int mde_2_nxt_number = 0;
    Ref<ModeSelectionnew> msn_code;

    bool unlock_ML = false;  ///< Also open while the stored `unLock_number` is `my_number`.
    int my_number = 0;
    int unLock_number = 0;

    void Btn_UnlockNow() { AD_LS(); }
    void Get_Coins() { AD_LS(); }
    void Btn_Cancel() { cancelAllCalls(); }
    void Btn_M2N();
    /// Ends a one-visit unlock.
    void chk_LA();
    /// Buttons may be bound to it; it has no effect.
    void chkP() {}
    void Chk_Coins() override;

private:
    void onStart() override;
    void check();
    Routine checkSoon();
    void showLock(bool locked);
    void setClickable(bool clickable);

    DESCRIBED(myLockSystem);
};
