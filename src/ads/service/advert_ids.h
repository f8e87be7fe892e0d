#pragma once

#include <string>

#include "platform/core/class_wide.h"
#include "platform/core/describe.h"

/// One set of advert unit identifiers, with the switches that go with them.
struct AdmobId {
    std::string ADMOB_APP_ID;
    std::string ADMOB_BANNER_AD_ID_Top;
    std::string ADMOB_BANNER_AD_ID_Small_CR;  ///< The standard bottom banner.
    std::string ADMOB_MEDIUMBANNER_AD_ID;
    bool ADMOB_BANNER_AD_ID_Bottom_Allow = false;
    std::string ADMOB_BANNER_AD_ID_Bottom;  ///< The adaptive bottom banner.
    bool ADMOB_APP_OPEN_AD_Allow = false;   ///< Otherwise `AppOpenManager` serves the app-open requests.
    std::string ADMOB_APP_OPEN_AD_ID;
    bool ADMOB_Int_Rew_Allow = false;  ///< Interstitial and rewarded adverts are used at all.
    std::string ADMOB_INTERTITIAL_AD_ID;
    std::string ADMOB_REWARDED_AD_ID;

    DESCRIBED_DATA(AdmobId);
};

/// Switches for whole kinds of advert. Nothing in the game changes them.
struct PWT_AdIDs {
    static inline ClassWide<bool> IfUseSmallBanner{true};
    static inline ClassWide<bool> IfUseMRec{true};
    static inline ClassWide<bool> IfUseInetstitial{true};
    static inline ClassWide<bool> IfUseInterinsidegameplay{true};
    static inline ClassWide<bool> UseCrossPermotion{false};
};
