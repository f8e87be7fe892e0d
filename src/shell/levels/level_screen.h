#pragma once

#include "ads/offers/rewarded_offer.h"

/// The level screen: shows the chosen game's level page, and swaps it for that game's loading panel.
class LS_Check : public RewardedOffer {
public:
    // The level pages and loading panels, named by the numbers of their modes.
    Ref<Object> M0;
    Ref<Object> M1;
    Ref<Object> M2;
    Ref<Object> M345;
    Ref<Object> M6;
    Ref<Object> L0;
    Ref<Object> L1;
    Ref<Object> L2;
    Ref<Object> L345;
    Ref<Object> L6;

    int coin = 0;
    int mode = 0;
    std::string Back_Scene;
    std::string This_Scene;
    bool Btn_Rename = false;  ///< This one only names the buttons of `Mb_St` and `Mb_Tr` by their places.
    List<Ref<Object>> Mb_St;
    List<Ref<Object>> Mb_Tr;
    bool _FBE_Lvl_Act = false;  ///< Send the analytics event.

    void Snxt_Shoot();
    void Snxt_Trans();
    void Snxt_Fight();
    void Snxt_Rescue();
    void Snxt_Puzz();
    void Get_Coins() { AD_LS(); }
    void S_Back() { scenes::load(Back_Scene); }
    void S_This() { scenes::load(This_Scene); }
    void Chk_Coins() override;

private:
    void onEnable() override;

    DESCRIBED(LS_Check);
};
