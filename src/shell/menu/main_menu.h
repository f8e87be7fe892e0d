#pragma once

#include "ads/offers/rewarded_offer.h"
#include "progress/coin_text.h"

/// The main menu's controller: the balance, the scene buttons, the coin offer and the try-this offer.
class MainMenuHandler : public RewardedOffer {
public:
    std::string Next_Scene;
    std::string Next_Scene_CT;
    std::string Next_Scene_Puzz;
    std::string Back_Scene;
    std::string This_Scene;
    std::string Next_Scene_Try_This;

    bool Daily_Reward = false;  ///< Show `Code` instead of `Next`.
    Ref<Object> Code;           ///< The daily-reward entry.
    Ref<Object> Next;
    Ref<ui::Text> coinsText;
    bool Def_Coin = false;  ///< Pay `DefT_Coins` once per installation.
    int DefT_Coins = 0;

    // The first of these switches that is on decides the coin grant. With none it doubles.
    bool Dubal_Coin = false;
    bool Reward_AD = false;  ///< Add `Reward_Coin`.
    int Reward_Coin = 0;
    bool c1000 = false;  ///< Add `coin1000`.
    int coin1000 = 0;

    Ref<Object> Reward_TT;  ///< The cover of the try-this offer.

    int coin = 0;
    int RAM = 0;       ///< The device's memory class in gigabytes.
    bool FBW = false;  ///< This visit's analytics events were sent.
    int number = 0;    ///< What the next reward is for: 0 coins, 1 the try-this event.

    void Play_Btn() { scenes::load(Next_Scene); }
    void Play_CT() { scenes::load(Next_Scene_CT); }
    void Play_Puzz() { scenes::load(Next_Scene_Puzz); }
    void S_Back() { scenes::load(Back_Scene); }
    void S_This() { scenes::load(This_Scene); }
    void Quit();
    void Get_Coins() { AD_LS(); }
    void Btn_2x_Coin() { AD_LS(); }
    void Btn_Try_This_AD();
    /// Works out the memory class.
    void Callme(int megabytes);
    void waitAD_now() override;
    void Chk_Coins() override;

private:
    void onEnable() override;
    void Coins();
    void FB_Event();
    void waitAD_now_TT();
    void grant();
    void Btn_TT() { scenes::load(Next_Scene_Try_This); }

    DESCRIBED(MainMenuHandler);
};
