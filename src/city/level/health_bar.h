#pragma once

#include "ads/offers/countdown_offer.h"
#include "platform/ui/image.h"

class GamePlayUIManagernew;

/// The health of all the forms, with its alarm and its offers of a refill. The bar's fill is the health.
class GPUIMN_HealthSystem : public RewardedOffer, public FreezableHealth {
public:
    static inline Ref<GPUIMN_HealthSystem> gpuimnew_hs;

    Ref<GamePlayUIManagernew> gpuim_new;
    Ref<ui::Image> Health;
    List<Ref<ui::Image>> PH_Image;  ///< Show the same fill.
    List<Ref<ui::Text>> PH_Text;    ///< Show it as a percentage.
    bool Death = false;             ///< An empty bar opens the fail panel too.
    bool dnt = false;               ///< Frozen: hits change nothing.
    float _Current = 0;
    float _Down = 0;  ///< Lost at each hit.
    int _Mini = 500;
    int _Max = 500;
    Ref<Object> _Cong;  ///< Congratulates on a refill, for `_cTime` seconds.
    int _cTime = 0;

    // The offer that comes once, after some seconds of play.
    bool pasue = false;  ///< Those seconds are not counted.
    bool _H30s_Skip = false;
    bool _H30s_Done = false;
    bool _H30s_Active = false;
    int _H30s_Start = 0;  ///< Seconds so far.
    int _H30s_Endt = 50;
    Ref<Object> _H30s_Pannel;

    // The alarm, which shows between two fills.
    bool _H20p_Active = false;
    Ref<Object> _H20p_Button;
    float _H20p_Start = 0.3f;
    int _H20p_End = 0;

    // The last chance.
    bool _H0p_Active = false;
    int _H0p_Equal = 0;
    Ref<Object> _H0p_Pannel;

    void Health_Down();
    /// Two hits.
    void _S_Hp();
    void ReSet();
    void TimeR(bool frozen) override { dnt = frozen; }
    void Btn_Pause_Wala(bool paused) { pasue = paused; }
    void AD_Timer(bool running);
    /// Closes all its panels.
    void _End();

    void Btn_20p_Get();
    /// Buttons may be bound to it; it has no effect.
    void Btn_20p_Skip() {}
    void Btn_30Sec_Get();
    void Btn_30Sec_Skip();
    void Btn_0p_Get();
    void Btn_0p_Skip();

    void waitAD_now() override;
    void Chk_Coins() override;

private:
    void onCreate() override { gpuimnew_hs = this; }
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    void Health_Chk();
    void T_H30s();
    void Done_30sStart();
    void Done_30sEnd();
    void Call_100() { AD_LS(); }
    void Cong();
    void Cong_Off() { hide(_Cong); }
    void freeze();
    void resumePlay();

    DESCRIBED(GPUIMN_HealthSystem);
};
