#pragma once

#include "ads/offers/rewarded_offer.h"

/// Shows an advert and pays 100 coins when the screen has not been touched for a while.
class dnt_Touch_AD : public RewardedOffer {
public:
    float Time_Current = 0;  ///< Seconds since the last touch.
    float Time_MaxT = 60;
    int coins = 0;
    Ref<Object> GO_Coin;  ///< Flashes when the coins are paid.
    int xXx = 0;          ///< The second network's next advert: 0 an interstitial, 1 a rewarded one.

    void Get_Coins();
    void AD_LS() override;
    void waitAD_now() override;
    /// Pays: with the first network when the reward is earned, with the second when the advert is asked for.
    void Chk_Coins() override;

private:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    void cc();
    void task();
    void Counter();
    void re_set();
    void show_rv();
    void temp();
    void gc_On();
    void gc_Off();
    void preload();

    DESCRIBED(dnt_Touch_AD);
};
