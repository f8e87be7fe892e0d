#pragma once

#include "platform/core/component.h"

namespace ui {
class Text;
}

/// A countdown that ends in an offer of coins, and starts again when that is taken or closed.
class Game_2x_Coins : public Component {
public:
    static inline Ref<Game_2x_Coins> g2xc_Inst;

    bool g2xc_Stop = false;    ///< The count stands.
    bool g2xc_Active = false;  ///< It has not run out.
    int g2xc_Max = 0;
    int g2xc_Min = 0;    ///< The count must land on this exactly.
    int g2xc_Minus = 0;  ///< Taken off at each tick.
    int g2xc_Timer = 0;  ///< Seconds between ticks.
    int g2xc_Current = 0;
    Ref<ui::Text> g2xc_Text;
    Ref<Object> g2xc_Pannel;
    bool g2xc_2x = false;  ///< The grant doubles the balance; otherwise it adds `g2xc_Coin_ADD`.
    int g2xc_Coin_ADD = 0;
    Ref<Object> Reward_AD;  ///< The waiting cover.

    void Btn_2X_Coins();
    void Btn_2X_Close() { startCount(); }

private:
    void onCreate() override { g2xc_Inst = this; }
    void onEnable() override { startCount(); }
    void startCount();
    void chk();
    void grant();
    void watchForTrouble();
    bool isCalm() const;

    float lastHealth_ = 0;
    float calmSince_ =
        -math::kInfinity;  ///< Game time since which the hero has taken no hit and had no police after him.

    DESCRIBED(Game_2x_Coins);
};

/// Brings a vehicle to the call point for a rewarded advert, in place of the one called before.
class Traffic_Work : public Component {
public:
    List<Ref<Object>> t_Traffic;  ///< Templates,
    List<Ref<Object>> t_Image;    ///< and their pictures.
    int t_Val = 0;
    int t_Total = 0;
    float t_Loop = 0;  ///< Seconds for each picture.
    Ref<Object> t_Location;
    Ref<Object> xXx_T;    ///< The vehicle of the last call.
    bool Mobile = false;  ///< A menu of all vehicles instead of one button that cycles through them.
    Ref<Object> Btn_Traffic;
    Ref<Object> Btn_Mobile;
    Ref<Object> Reward;

    void Btn_Traffic_Now();
    /// The menu counts from 0, anything else from 1.
    void Btn_Traffic_Number(int number);

private:
    void onEnable() override;
    void onDisable() override { cancelCalls(&Traffic_Work::Traffic_Loop); }
    void call();
    void Traffic_Loop();
    void grant();
    void Traffic_Call();

    DESCRIBED(Traffic_Work);
};
