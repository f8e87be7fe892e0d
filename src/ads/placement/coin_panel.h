#pragma once

#include "ads/offers/rewarded_offer.h"
#include "ads/placement/placement_steps.h"
#include "progress/coin_text.h"

/// A panel that shows the balance, places adverts and offers to double the balance.
class new_AD_Call : public PlacementSteps<RewardedOffer> {
public:
    static inline Ref<new_AD_Call> instance;

    int Coin = 0;
    List<Ref<ui::Text>> All_Coin;
    bool Bann = false;
    bool MRec = false;
    bool Inter = false;  ///< Shows the medium rectangle, like `MRec`, but leaves it when the panel closes.
    bool Fight = false;
    bool Shoot_Transform = false;
    bool Load_Ban = false;
    bool Load_Med_Rec = false;
    bool Load_Int = false;
    bool Load_Rew = false;
    bool Game_Pannel = false;  ///< The medium rectangle gives way to the offer.

    void InT_Now() { show_Int(); }
    void MRec_Now() { mrbann(); }
    void Get_Coins_Jorvu();
    void Chk_Coins() override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void refreshBalance();

    DESCRIBED(new_AD_Call);
};
