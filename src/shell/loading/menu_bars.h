#pragma once

#include "shell/loading/loading_bar.h"

class newAD_Call;

/// Loads a scene a second after it is full. It is full above a value of 19800.
class Loading_Bar : public LoadingBar {
public:
    std::string Next_Scene;
    List<Ref<Object>> Obj;  ///< Hidden just before the load.

private:
    float fraction() const override { return currentValue / kTickedScale; }
    bool ticksByCall() const override { return true; }
    void complete() override;
    void wait();

    DESCRIBED(Loading_Bar);
};

/// A `Loading_Bar` that counts to 100 each frame and reads empty while the game is paused.
class Loading_Barnew : public Loading_Bar {
    float fraction() const override;
    bool ticksByCall() const override { return false; }

    DESCRIBED(Loading_Barnew);
};

/// Swaps two panels when it is full, at a value of 1.
class Loading_Ads : public LoadingBar {
public:
    Ref<Object> This_P;  ///< Shown while the bar fills.
    Ref<Object> Next_P;

private:
    void onEnable() override;
    void complete() override;

    DESCRIBED(Loading_Ads);
};

/// The `Loading_Ads` of the game scenes.
class Loading_Adsnew : public Loading_Ads {
public:
    int cunt = 0;  ///< Has no effect.

    DESCRIBED(Loading_Adsnew);
};

/// Swaps two panels on the scale of `Loading_Bar`, and can show one interstitial on the way.
class Loading_Exit : public Loading_Ads {
public:
    Loading_Exit() { Speed = 60; }

    bool AD = false;
    bool Call = false;  ///< The interstitial was requested; never cleared.
    Ref<newAD_Call> AD_wala;

private:
    float fraction() const override { return currentValue / kTickedScale; }
    bool ticksByCall() const override { return true; }
    void onAdvanced(float filled) override;

    DESCRIBED(Loading_Exit);
};
