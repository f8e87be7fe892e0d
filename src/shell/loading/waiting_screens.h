#pragma once

#include "ads/placement/panel_adverts.h"

namespace ui {
class Text;
}

/// Counts down the seconds on an offer's cover.
class Loading_Reward : public AdvertPlacement {
public:
    bool Game = false;    ///< The medium rectangle gives way to the cover and comes back after it...
    bool unLock = false;  ///< ...unless this is set too.
    int Min_Time = 0;
    int Max_Time = 0;
    int val = 0;
    Ref<ui::Text> Num;

    void chk();

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Loading_Reward);
};

/// Shows an interstitial between two panels, on real time. Offline it swaps them at once.
class Load_RewardVq : public Component {
public:
    bool AD = false;  ///< An interstitial was requested.
    float Timer = 5;  ///< Seconds until the interstitial.
    float tIme = 6;   ///< Seconds until the swap.
    Ref<Object> This_P;
    Ref<Object> Next_P;
    Ref<Object> AD_wala;      ///< Has no effect.
    bool PausePanel = false;  ///< Has no effect.

    void skip();
    void chk();
    void task_laod() { ads::loadInterstitial(); }
    void task_show() { ads::showInterstitial(); }

private:
    void onEnable() override;
    void onDisable() override;
    Routine playAdvert();

    DESCRIBED(Load_RewardVq);
};

/// Keeps a loading view over a menu for its first moment, while its first pictures are drawn.
class ForFPSLoading : public Component {
public:
    Ref<Object> loading;
    Ref<Object> menuPanel;

    void OffLoading();

private:
    void onStart() override;

    DESCRIBED(ForFPSLoading);
};

/// Shows a random tip.
class ShowTip : public Component {
public:
    Ref<ui::Text> text;
    List<std::string> tips{"Tip: Be on time to serve the humanity",
                           "Tip: Drive fast and carefully to avoid any tragedy",
                           "Tip: You are the hero show your abilities"};
    int n = 0;  ///< The tip shown.

private:
    void onStart() override;

    DESCRIBED(ShowTip);
};

/// Hides an advert's frame when its own panel closes.
class Ondisableloadingnative : public Component {
public:
    Ref<Object> native;

private:
    void onDisable() override;

    DESCRIBED(Ondisableloadingnative);
};

/// Marks a panel that has no advert frame.
class HideNative : public Component {
    DESCRIBED(HideNative);
};
