#pragma once

#include "ads/placement/placement_steps.h"

/// A component that places adverts.
class AdvertPlacement : public PlacementSteps<Component> {
public:
    /// Also loads the next interstitial a little later.
    void show_Int() override;

    DESCRIBED(AdvertPlacement);
};

/// Gives a panel its adverts, by the kinds of screen that its flags name.
class newAD_Call : public AdvertPlacement {
public:
    static inline Ref<newAD_Call> nadc;

    bool Just = false;              ///< This one registers as `nadc`.
    bool after_Puzzl_Home = false;  ///< Preload full-screen adverts after `D_TiMe` when the stored mode is 5.
    bool Deley = false;             ///< The preloads wait for `D_TiMe`.
    float D_TiMe = 0;
    bool Load_Ban = false;
    bool Load_Med_Rec = false;
    bool Load_Int = false;
    bool Load_Rew = false;
    bool Active = false;  ///< Hide the medium rectangle when the panel closes.

    bool ADs = false;  ///< Banner and rectangle, a second after opening.

    // Menus: the banner.
    bool MM = false;
    bool Flage = false;
    bool Mode = false;
    bool Level = false;
    bool HowToSelet = false;

    // Games: the banner and no rectangle.
    bool Fight = false;
    bool Shoot_Transform = false;
    bool City_Animal_Stunt = false;
    bool Puzzel = false;

    // Panels: the rectangle while they are open.
    bool Setting = false;
    bool Graffic = false;
    bool RateUs = false;
    bool Exit = false;
    bool Loading = false;
    bool Loading_Inter = false;
    bool Mission_State = false;
    bool Pause = false;
    bool Fail = false;
    bool Complete = false;
    bool P_F_C = false;

    bool Only_Resume = false;  ///< Only hides the rectangle when the panel closes.

    void watch_Inter() { show_Int(); }
    void watch_Med();
    void watch_Med_Game() { mrbann(); }
    void Btn_Resume_Only();
    void Btn_Puzzel_Complete() { Btn_Resume_Only(); }
    void Btn_Just_Int_Show() { show_Int(); }
    void Btn_Just_Int_Load() { load_Int(); }
    void off_MR();
    void tsk_0() { load_bann(); }
    void tsk_1() { load_Int(); }
    void tsk_2() { load_Rv(); }
    void ADs_Start();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void preload(void (newAD_Call::*task)());
    bool isMenuPanel() const { return Setting || Graffic || RateUs || Exit || Loading_Inter || Loading; }
    bool isGamePanel() const { return Mission_State || Pause || Fail || Complete || P_F_C; }

    DESCRIBED(newAD_Call);
};

/// Shows an interstitial some time after its panel opens.
class AD_Direct_Call : public AdvertPlacement {
public:
    bool Int = false;
    float Time_R = 0;

    void Int_Load();
    void Int_Show();

private:
    void onEnable() override;

    DESCRIBED(AD_Direct_Call);
};

/// Preloads the banner and the medium rectangle.
class Gameplay_MB : public Component {
    void onEnable() override;

    DESCRIBED(Gameplay_MB);
};
