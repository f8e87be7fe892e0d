#pragma once

#include "ads/placement/panel_adverts.h"

/// Fills the wait between two screens with adverts, then moves on.
class Load_Reward : public Component {
public:
    bool sKip_now = false;  ///< Move on at once.
    bool Retry = false;     ///< Show `Next_P` and an interstitial, then load `Name`.
    bool allow_AD = false;  ///< With `sKip_now`: show an interstitial all the same.
    bool player = false;    ///< No interstitial.
    bool Home = false;      ///< No adverts; moving on loads `Name`.
    bool Game = false;      ///< The medium rectangle stays when the panel of `AD_wala` closes.
    bool puzzel = false;    ///< No medium rectangle.
    std::string Name;       ///< A scene.
    float tIme = 6;
    Ref<Object> This_P;
    Ref<Object> Next_P;
    Ref<newAD_Call> AD_wala;

    void skip();

private:
    void onEnable() override;
    void t_try_1();
    void t_try_2();
    void task_mb();
    void task_show();
    void chk();

    DESCRIBED(Load_Reward);
};

/// Shows a break panel for a while, if the device is online, and then an interstitial.
class AdvertBreak : public Component {
public:
    float time = 0;
    Ref<Object> Break;

    /// Ends the break.
    virtual void wait();

protected:
    /// Returns whether the break began.
    bool startBreak();

    DESCRIBED(AdvertBreak);
};

/// The break of the exit panel.
class onexit : public AdvertBreak {
    void onEnable() override;

    DESCRIBED(onexit);
};

/// A break that its switches can turn off.
class InterstitialAds : public AdvertBreak {
public:
    bool TV_AD = false;     ///< Without it the break ends at once.
    bool Call_InT = false;  ///< Without it nothing happens.

private:
    void onEnable() override;

    DESCRIBED(InterstitialAds);
};

/// A break that hides an object while it lasts.
class Int_F_S_Ads : public AdvertBreak {
public:
    bool TV_AD = false;      ///< Without it the break ends at once.
    bool F_S_Check = false;  ///< Chooses between two endings that are alike.
    Ref<Object> AD_M;

    void wait() override;
    void waitT() { wait(); }
    void waitF() { wait(); }

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Int_F_S_Ads);
};

/// Hides an object some time after it is enabled.
class Auto_Off : public Component {
public:
    Ref<Object> Code;
    float _Timer = 0;

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Auto_Off);
};

/// Marks the panel that leads to the next level.
class NextLevelLoad : public Component {
    DESCRIBED(NextLevelLoad);
};
