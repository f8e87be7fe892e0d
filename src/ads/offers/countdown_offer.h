#pragma once

#include "ads/offers/rewarded_offer.h"

namespace ui {
class Text;
}

/// A health bar that an offer can freeze while its panel is open.
class FreezableHealth {
public:
    virtual ~FreezableHealth() = default;

    virtual void TimeR(bool frozen) = 0;
};

/// The city game's countdown: when time runs out, an advert or a skip starts it afresh.
class TimerAD : public RewardedOffer {
public:
    Ref<FreezableHealth> gpuimnew_hs;
    bool Active = false;  ///< The countdown runs.
    float Timer = 0;      ///< Seconds left.
    float Mini = 0;       ///< The panel shows below this many seconds.
    float Max = 0;        ///< What `Timer` was when enabled.
    int minT = 0;
    int secO = 0;
    bool x = false;  ///< Time has run out.
    Ref<ui::Text> TxT;
    Ref<ui::Text> TxT_A;
    Ref<Object> TAD_Pannel;

    void Btn_TAD_Enable(bool active);
    void Btn_TAD_Skip();
    void Btn_TAD_Get();
    void Btn_Get_AD();
    void Chk_Coins() override;

private:
    void onEnable() override;

    void chk();
    void Time_Up();
    void reCall();
    void int_load();
    void int_show();
    void freeze(bool frozen);

    DESCRIBED(TimerAD);
};
