#pragma once

#include "ads/offers/rewarded_offer.h"
#include "progress/coin_text.h"

class Reward_Timer;

/// The level-end panel: counts up the level's coins, a bonus and the new total, and offers to double.
/// It pays only through `Btn_Save_Reward`.
class Reward_Get_New : public RewardedOffer {
public:
    Ref<Object> C_Net;  ///< Has no effect.
    Ref<Object> Audio;  ///< Shown during the count-up.

    // Where the amounts come from; the last one set holds. With none the authored amounts are used.
    bool M_Fight = false;
    bool M_Sh_Tr = false;  ///< Shoot and Transform.
    bool M_C_A_S = false;  ///< City rescue, animal rescue and stunt.

    bool Skip = false;     ///< No count-up, and no pay.
    int temp = 0;          ///< The counter of the running phase.
    Ref<Reward_Timer> rt;  ///< Stopped when the panel shows.
    Ref<ui::Text> RP_Time;

    // Each phase has an amount, a time scale (above 0), a running flag and a text.
    int m_c = 0;  ///< The level's coins.
    float timer_C = 1;
    bool rwd_c = false;
    Ref<ui::Text> RP_Coin;
    int m_l = 0;  ///< The bonus.
    float timer_L = 1;
    bool rwd_l = false;
    Ref<ui::Text> RP_Level;
    int m_t = 0;        ///< The balance when the panel opened.
    float timer_T = 0;  ///< Has no effect.
    bool rwd_t = false;
    Ref<ui::Text> RP_Total;

    Ref<Object> B_Next;
    Ref<Object> B_Home;
    bool Ad_Active = false;  ///< `B_AD` shows from the start.
    Ref<Object> B_AD;
    bool Dubal_Coin = false;  ///< Doubling leaves the total as it is.
    int m_Total = 0;          ///< The new balance on offer.

    void Watch_AD_Get_Coins() { AD_LS(); }
    void Get_Coins() { AD_LS(); }
    /// Pays what the total holds beyond the balance that it was worked out from. A second call pays nothing.
    void Btn_Save_Reward();
    void Chk_Coins() override;

private:
    void onEnable() override;

    void gr_c();
    void chk();
    void Active_2X() { setShown(B_AD, Ad_Active); }
    void all_ok();
    void Get_C();
    void Get_L();
    void Get_T();
    void wait();
    void current_Coins();

    void readAmounts();
    void beginPhase(bool& running, float timeScale);
    bool countUp(bool& running, int amount, int step, const Ref<ui::Text>& text, void (Reward_Get_New::*phase)());
    void finish();

    int countedBalance_ = 0;  ///< The balance that `m_Total` includes.
    int phaseFrames_ = 0;

    DESCRIBED(Reward_Get_New);
};

/// A level-end panel that moves the level's coins into the balance one at a time. What it still owes stays stored,
/// so that the panel pays a level's coins once however often it is shown again, and is paid at once when the panel's
/// scene goes before the player has collected it all.
class Reward_Get : public Component {
public:
    bool Fight = false;  ///< The level's coins are a random amount, `r`.
    int r = 0;
    float timer = 0;   ///< Seconds between two coins.
    bool rwd = false;  ///< There is something to pay.
    Ref<ui::Text> RP_Coin;
    Ref<ui::Text> RP_Total;
    int c = 0;     ///< The level's coins.
    int t = 0;     ///< The balance when the panel opened.
    int temp = 0;  ///< Coins still to pay.
    Ref<Object> Get_B;
    Ref<Object> Next_B;
    Ref<Object> Audio;
    Ref<Object> p_T;  ///< This panel.
    Ref<Object> p_N;  ///< The next.

    void Get_Coin();

private:
    void onEnable() override;
    void onDestroy() override { payOwed(); }
    void onAppQuit() override { payOwed(); }
    void Rmd();
    void chk();
    void wait();
    void payOwed();

    bool drawn_ = false;    ///< The random amount of this level has been drawn.
    bool offered_ = false;  ///< The level's coins have been shown to the player as theirs.

    DESCRIBED(Reward_Get);
};
