#pragma once

#include "platform/core/component.h"

class MediationHandler;

/// Shows the standard bottom banner while its panel is open.
class ADs_Ban_Call : public Component {
public:
    bool Bottom = false;
    bool Bottom_Right = false;
    bool Off = false;  ///< Only hides the banner when the panel closes.

private:
    void onEnable() override;
    void onDisable() override;
    void call_load();
    void call_hide();

    DESCRIBED(ADs_Ban_Call);
};

/// Shows the adaptive bottom banner while its panel is open.
class AD_Cng_Ab : public Component {
public:
    bool AB = false;  ///< Has no effect.

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(AD_Cng_Ab);
};

/// Swaps two banner placements while its panel is open.
class AD_Cng_Pos : public Component {
public:
    Ref<Object> BT;  ///< Shown while open.
    Ref<Object> BR;  ///< Shown while closed.

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(AD_Cng_Pos);
};

/// Shows an interstitial on request, through whichever advert service it finds in the scene.
class AdsHandler : public Component {
public:
    Ref<MediationHandler> mediationHandler;

    void showAD();

private:
    void onCreate() override;

    DESCRIBED(AdsHandler);
};

/// Shows an already loaded medium rectangle while its panel is open, and the small banner afterwards.
class MediumBannerHandler : public Component {
public:
    Ref<MediationHandler> mediationHandler;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(MediumBannerHandler);
};
