#pragma once

#include "platform/core/component.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui
class Game_2x_Coins;
class VN_Pannel;

/// The endless phone-call missions: rings until the call is taken, counts kills, burned vehicles and coins against
/// goals that grow with the level, and runs the end of every mission, the story's too.
class Game_Mission : public Component {
public:
    enum Deed { kKill, kBurn, kCoin };

    static inline Ref<Game_Mission> gm_Inst;

    bool _Test = false;  ///< Take the stored level from `_Number`.
    int _Number = 0;
    int _Current_Level = 0;
    Ref<ui::Text> _Level;

    bool _GameMission = false;  ///< A mission is under way.
    bool _Call_Pick = false;
    bool _GameMission_Complete = false;

    float _GM_Timer = 0;    ///< Seconds of silence before and after a call.
    float _Call_Timer = 0;  ///< Seconds that it rings.
    Ref<Object> _Call_Ring;
    Ref<Object> _Call_Mission;

    int _Need_Human = 0;
    int _Need_Traffic = 0;
    int _Need_Coins = 0;
    int xXx = 0;  ///< Steps in each half of the bar.
    int _Current_Human = 0;
    int _Current_Traffic = 0;
    int _Current_Coins = 0;
    bool _Complete_Human = false;
    bool _Complete_Traffic = false;
    bool _Complete_Coins = false;
    Ref<Object> _CH_Obj;  ///< The three goals' ticks.
    Ref<Object> _CT_Obj;
    Ref<Object> _CC_Obj;
    Ref<ui::Text> _Human;  ///< Their labels,
    Ref<ui::Text> _Traffic;
    Ref<ui::Text> _Coins;
    Ref<ui::Text> _Human_Kon;  ///< and their counts.
    Ref<ui::Text> _Traffic_Kon;
    Ref<ui::Text> _Coins_Kon;
    Ref<ui::Text> _MB_Level;  ///< The briefing.

    bool Bg_Active = false;  ///< The bar is used.
    Ref<ui::Slider> Bg_Bar;
    float Bg_Start = 0;
    float Bg_End = 0;
    float Bg_Current = 0;
    float yYy = 0;    ///< One step of the bar.
    int Bg_C_HT = 0;  ///< Steps taken by kills and burns,
    int Bg_C_C = 0;   ///< and by coins.

    float _Bg_Lvl_Timer = 0;  ///< Seconds that the banner shows.
    Ref<Object> _Bg_Mc;       ///< The completion banner.
    Ref<Object> Bg_Level;
    Ref<Object> Bg_Rate;
    int Bg_Rate_Val = 0;    ///< The level that ends with the rating panel.
    Ref<Object> Bg_Sprint;  ///< Offer panels that the end closes.
    Ref<Object> Bg_Lazer;
    Ref<Object> Bg_Coin;

    Ref<Object> Player_Obj;
    Ref<Object> Player_Ui;
    Ref<Object> Player_PRS;       ///< Where the hero is parked between missions.
    Ref<Object> Player_PRS_Temp;  ///< Where he stood.

    Ref<VN_Pannel> vn_Pannel;
    Ref<Game_2x_Coins> g2xc_Inst;

    void Btn_GM_Start();
    void Btn_Call_Pick();
    /// Counts a `Deed`.
    void Btn_H_T_C(int kind);
    void Btn_Image_Add_Coins();
    void Btn_Mission_Done();
    /// Brings the parked hero back.
    void Btn_Chk_Reset();

private:
    struct Goal;

    void onCreate() override { gm_Inst = this; }
    void onEnable() override;
    void onDisable() override;
    void chk();
    void call_On();
    void call_Off();

    Goal goalOf(int kind);
    void stepBarForTarget();
    void raiseBar();
    void writeTexts();
    void call_mc();
    void Btn_LvL_Complete();
    void parkHero();

    DESCRIBED(Game_Mission);
};
