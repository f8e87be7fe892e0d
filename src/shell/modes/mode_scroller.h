#pragma once

#include "ads/offers/rewarded_offer.h"
#include "progress/coin_text.h"

/// The screen on which one of the seven games is picked. A card's children 1 to 3 are its lock mark, its selected
/// frame and its hand hint.
class ModeSelectionnew : public RewardedOffer {
public:
    bool chk_Anim = false;  ///< This one is the scroller itself; otherwise it only opens `pnl_Next` after `timeR`.
    bool M_Ani = false;     ///< Show `pnl_This` for `timeR` seconds first.
    Ref<Object> pnl_This;
    Ref<Object> pnl_Next;
    float timeR = 0;
    bool Unlocked = false;    ///< Unlock every card when enabled.
    bool Btn_select = false;  ///< A tap on an open card shows `Select` instead of going on.
    bool chk_Dely = false;    ///< Go on `cD_time` seconds after the tap.
    float cD_time = 0;
    bool AD_Int = false;  ///< Open with an interstitial.
    Ref<Object> Select;
    Ref<Object> Bg_This;   ///< The page of cards.
    Ref<Object> Bg_After;  ///< The unlock page; its first child holds the seven notes.

    Ref<Object> M0_Sho;
    Ref<Object> M1_Fig;
    Ref<Object> M2_Tran;
    Ref<Object> M3_Cit;
    Ref<Object> M4_Ani;
    Ref<Object> M5_Stu;
    Ref<Object> M6_Puz;

    // Whether Shoot, Fight and Transform go on through a loading panel, and which.
    bool MS_Player_Load = false;
    Ref<Object> MS_GP_Loading;
    bool MF_Player_Load = false;
    Ref<Object> MF_GP_Loading;
    bool MCT_Player_Load = false;
    Ref<Object> MC_GP_Loading;

    std::string Next_Scene;
    std::string Back_Scene;
    std::string This_Scene;
    Ref<ui::Text> coinsText;
    int mode = 0;  ///< The card last tapped.
    int coin = 0;

    void Select_Mode(int number);
    /// Goes on with the card last tapped. It does nothing for cards 3 to 6.
    void S_Next();
    void Gameplay();
    /// Redraws the locks and closes the unlock page.
    void Lock();
    void Off_Note_ul_After();
    /// Hides the hand hints.
    void Hand();
    void Btn_Cancel() { cancelAllCalls(); }
    void Get_Coins() { AD_LS(); }
    void Btn_2x_Coin() { AD_LS(); }
    void S_Back() { scenes::load(Back_Scene); }
    void S_This() { scenes::load(This_Scene); }
    void Chk_Coins() override;

private:
    void onCreate() override;
    void onEnable() override;
    void Scroller_Open();
    void Coins();
    void Int_Show();

    List<Ref<Object>> cards() const { return {M0_Sho, M1_Fig, M2_Tran, M3_Cit, M4_Ani, M5_Stu, M6_Puz}; }
    void openCard();
    void showLoading(const Ref<Object>& panel);

    DESCRIBED(ModeSelectionnew);
};
