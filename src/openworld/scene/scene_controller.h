#pragma once

#include "platform/core/component.h"

namespace ui {
class Canvas;
class Text;
}  // namespace ui
class Game_2x_Coins;
class Game_Mission;
class Game_Reward;
class KRV_Ai_Police;
class VN_Health;

/// The open world's scene controller: the balance on the HUD, the wanted level, the refill offers, the pause and fail
/// panels, the analytics events and every way out of a mission.
class VN_Pannel : public Component {
public:
    static inline Ref<VN_Pannel> vn_Pannel;
    static inline ClassWide<bool> _FB_Chk;  ///< The story-cleared event was handled in this run of the app.

    Ref<VN_Health> vn_Health;
    Ref<Game_Reward> vn_Reward;
    Ref<Game_Mission> gm_Inst;
    Ref<Game_2x_Coins> g2xc_Inst;
    Ref<KRV_Ai_Police> krv_ai_police;
    std::string Back_Scene;
    std::string This_Scene;

    bool _M_Ow_Check = false;     ///< A story mission runs.
    int _FBE_Lvl = 0;             ///< The level number in analytics events, fixed a second after the start.
    bool Restart_Scene = false;   ///< The next mission reloads the scene,
    bool Restart_SameAs = false;  ///< unless this is set, as the open world always does.
    float GM_Timer = 0;           ///< Seconds from the next-mission button to the next mission.
    Ref<Object> GM_Code;          ///< Carries the `Game_Mission`.

    Ref<Object> Reward;  ///< The waiting cover that the health bar borrows.
    Ref<Object> Reward_AD_Yes;
    Ref<Object> Reward_AD_No;
    Ref<Object> Temp;  ///< The loading cover.
    Ref<Object> P_Pasue;
    Ref<Object> P_Fail;
    Ref<Object> P_Lazer;
    Ref<Object> P_Sprint;
    bool Pause = false;
    bool Fail = false;
    bool _Lazer = false;
    bool _Sprint = false;
    Ref<Object> _MB_Pannel;  ///< The briefing.
    Ref<ui::Canvas> Ui;
    Ref<Object> _Other;

    // Which target finder is used.
    bool AC_Half = false;
    bool AC_Full = false;
    bool AC_Cam = false;
    Ref<Object> AC_Half_Obj;
    Ref<Object> AC_Full_Obj;
    Ref<Object> AC_Cam_Obj;

    List<Ref<Object>> _AC_Obj;  ///< Alternative intros, each with its flight (see `setFlying`).
    List<Ref<Object>> _AC_PRS;  ///< What goes with each of them.
    int _x_Number = 0;
    Ref<Object> _AC_O_On;    ///< The intro that was drawn.
    List<Ref<Object>> _KRV;  ///< Shown a second after the start.

    bool DP_Layer = false;  ///< The hero leaves the player layer while an offer is open.
    std::string Default_LN;
    std::string Player_LN;
    Ref<Object> _Player;

    int coins = 0;
    List<Ref<ui::Text>> TxT_Coin;
    std::string P_Coins_Name;  ///< Part of the name of every coin pickup, and of nothing else.
    Ref<Object> DA_Obj;        ///< The money pop-up.
    Ref<Object> CA_Obj;        ///< The coin pop-up.
    float CA_Timer = 0;

    int _P_Number = 0;       ///< The wanted level.
    int _P_Total = 0;        ///< The level at which a rising one jumps to five.
    bool _P_Active = false;  ///< It is rising.
    bool _P_Once = false;    ///< Taking a police vehicle has raised the alert.
    List<Ref<Object>> _P_Star;
    int _P_LvL_Timer = 0;  ///< Seconds between two steps of the level.
    Ref<Object> _P_Alart;
    Ref<Object> _P_Sound;

    int number_rew = 0;  ///< What the pending grant gives: 0 coins, 1 laser, 2 sprint.

    void Btn_Call_Dollor(int amount);
    void Btn_Call_Coins(int amount);

    void _Btn_Star_5();
    void _Btn_Star_1();
    /// The hero sits in a police vehicle, or has left it. Both may be called every frame.
    void _Btn_Poilce_On();
    void _Btn_Poilce_Off();
    void Btn_Police();

    void Btn_2X_Game();
    void Btn_2X_LvL();
    void Btn_Lazer_Full();
    void Btn_Sprint_Full();
    void Btn_Pannel_AD_Int();
    void Btn_Pannel_AD_Int_Timer();

    void Btn_Pause_Check(bool on);
    void Btn_P_L_Active(bool on);
    void Btn_P_S_Active(bool on);
    void Btn_Coin_On_Off_Timer(bool stop);
    void Btn_MB_Pannel();
    void Btn_Fail();
    void Layer_D();
    void Layer_P();

    void Btn_Next_Mission();
    void Btn_Next() { leave("_Win", This_Scene); }
    void Btn_Reload_Health() { leave("_Restart_Health", This_Scene); }
    void Btn_Reload_Pause() { leave("_Restart_Pause", This_Scene); }
    void Btn_Reload_Complete() { leave("_Restart_Complete", This_Scene); }
    void Btn_Home_Health() { leave("_Home_Health", Back_Scene); }
    void Btn_Home_Complete() { leave("_Home_Complete", Back_Scene); }
    void Btn_Home_Pause() { leave("_Home_Pause", Back_Scene); }

private:
    void onCreate() override { vn_Pannel = this; }
    void onEnable() override;
    void chooseIntro();
    void cc();
    void Btn_KRV() { showAll(_KRV); }
    void _Ref();

    void credit(int amount, const Ref<Object>& popUp, void (VN_Pannel::*hidePopUp)());
    void Btn_Call_Dollor_Off() { hide(DA_Obj); }
    void Btn_Call_Coins_Off() { hide(CA_Obj); }

    void _Btn_Poilce();
    void raiseAlert();
    void endAlert();

    void offer(int kind, const Ref<Object>& cover);
    void call_rew();
    void hideCovers();
    void load_int();
    void setPanel(const Ref<Object>& panel, bool on);

    void report(const char* phase) const;
    void leave(const char* phase, const std::string& scene);
    void Mission_Reset();
    void Mission_Wait() { hide(Reward_AD_Yes); }

    DESCRIBED(VN_Pannel);
};
