// The advert service's small banner and medium rectangle.

#include "ads/service/advert_log.h"
#include "ads/service/advert_service.h"

namespace {

/// What the two adverts write to the log.
struct BannerLines {
    const char* loaded;
    const char* refreshed;
    const char* failed;
    const char* refreshFailed;
    const char* willDisplay;
    const char* notLoaded;
    const char* showError;
};

constexpr BannerLines kSmallLines{
    .loaded = "TR >> Admob:smallBanner:Loaded",
    .refreshed = "SmallBanner:Refreshed Success",
    .failed = "TR >> Admob:smallBanner:Failed to Load",
    .refreshFailed = "SmallBanner:Refresh_Failed",
    .willDisplay = "TR >> Admob:smallBanner:WillDisplay",
    .notLoaded = "Error Trying to show CustomFirst_Ecpm ButNot Loaded",
    .showError = "Small Banner Error: ",
};

constexpr BannerLines kMediumLines{
    .loaded = "MRec:Loaded_",
    .refreshed = "New MRec Loaded ,Previous replaced",
    .failed = "MRec:Failed to Load",
    .refreshFailed = "MRec:Refresh_Failed",
    .willDisplay = "MRec :WillDisplay_CustomFirst_Ecpm",
    .notLoaded = "Error Trying to show MRec CustomFirst_Ecpm ButNot Loaded",
    .showError = "MRec Error: ",
};

}  // namespace

/// The fields that make up one of the two adverts.
struct AdmobAdsManager::EdgeBanner {
    // The references lead to the service's own fields, so the bundle can be built afresh for each
    // call and still change the real state.
    Shared<services::Banner>& view;
    AdLoadingStatus& status;
    bool& loaded;
    // Whether the advert should be on screen. It can be true before anything has loaded, and the
    // load then brings the advert up.
    bool& wanted;
    Bindings& showEvent;
    bool used;
    void (AdmobAdsManager::*hide)();
    const BannerLines& lines;

    // Called once, right after the view is made. The callbacks capture a copy of the bundle,
    // because the bundle itself is a temporary that is gone when they run; the references inside
    // the copy still reach the service.
    void bindEvents() const {
        view->onLoaded = [*this] {
            // The flag is read before it is set, which is how a first load is told from a refresh.
            Logging::Log(loaded ? lines.refreshed : lines.loaded);
            loaded = true;
            status = AdLoadingStatus::Loaded;
            // Runs on refreshes too, as long as the advert is wanted.
            if (wanted) showEvent.run();
        };
        // A failed refresh leaves loaded set, so the advert that arrived earlier can still be
        // shown.
        view->onLoadFailed = [*this](const std::string& /*error*/) {
            status = AdLoadingStatus::NoInventory;
            Logging::Log(loaded ? lines.refreshFailed : lines.failed);
        };
    }

    // Leaves the view hidden, so that a load alone puts nothing on screen; showing is left to
    // showView.
    void sendRequest() const {
        view->load();
        status = AdLoadingStatus::Loading;
        view->hide();
    }
};

AdmobAdsManager::EdgeBanner AdmobAdsManager::smallBanner() {
    return {
        .view = SmallBanner,
        .status = smallBannerStatus,
        .loaded = isSmallBannerLoaded,
        .wanted = isSmallBannerShowing,
        .showEvent = SM_ShowEvent,
        .used = PWT_AdIDs::IfUseSmallBanner,
        .hide = &AdmobAdsManager::HideSmallBannerEvent,
        .lines = kSmallLines,
    };
}

AdmobAdsManager::EdgeBanner AdmobAdsManager::mediumBanner() {
    return {
        .view = MediumBanner,
        .status = mediumBannerStatus,
        .loaded = isMediumBannerLoaded,
        .wanted = isMRecShowing,
        .showEvent = MRec_ShowEvent,
        .used = PWT_AdIDs::IfUseMRec,
        .hide = &AdmobAdsManager::HideMediumBannerEvent,
        .lines = kMediumLines,
    };
}

bool AdmobAdsManager::mayLoad(const EdgeBanner& banner) const {
    // Only a request still under way blocks a new one. After a failure the status is NoInventory,
    // so the next call may try again.
    return banner.status != AdLoadingStatus::Loading && isAdmobInitialized && banner.used;
}

void AdmobAdsManager::LoadSmallBanner() {
    if (!mayLoad(smallBanner())) {
        Logging::Log("NotLoading return");
        return;
    }
    if (!device::reachable()) return;
    // Once the first load has succeeded, no further request is sent from here, and later loads
    // reach the onLoaded handler without one.
    if (isSmallBannerLoaded) {
        Logging::Log("Banner is Already loaded");
        return;
    }
    Logging::Log("Small Banner Loading Request Send");
    // The view is kept after a failed load and used again, so its events are bound only once. They
    // must be bound after the assignment, as bindEvents reaches the view through the field.
    if (!SmallBanner) {
        Logging::Log("Creating banner view.");
        SmallBanner = Shared<services::Banner>::make(*this, ADMOB_ID.ADMOB_BANNER_AD_ID_Top,
                                                     services::BannerSize::Adaptive, Position::Top);
        smallBanner().bindEvents();
        Logging::Log("Banner view created.");
    }
    smallBanner().sendRequest();
}

void AdmobAdsManager::LoadMediumBanner() {
    if (!mayLoad(mediumBanner()) || !device::reachable()) return;
    Logging::Log("Loading Call MRec ");
    if (isMediumBannerLoaded) {
        Logging::Log("Loading Call Skip: MRec is Already Loaded");
        return;
    }
    if (!MediumBanner) {
        MediumBanner = Shared<services::Banner>::make(*this, ADMOB_ID.ADMOB_MEDIUMBANNER_AD_ID,
                                                      services::BannerSize::MediumRectangle, Position::BottomLeft);
        mediumBanner().bindEvents();
    }
    mediumBanner().sendRequest();
}

// Shows a loaded advert at the given position. It needs an initialised service, a banner in use
// and an earlier successful load; otherwise it logs the reason and changes nothing.
void AdmobAdsManager::showView(const EdgeBanner& banner, Position position) {
    if (!isAdmobInitialized || !banner.used) {
        Logging::Log("TR >> Admob:banner:Refused");
        return;
    }
    if (!banner.loaded) {
        Logging::Log(banner.lines.notLoaded);
        return;
    }
    // The hide comes first because it also puts away the cross-promotion panel standing in for
    // this advert. It clears wanted as well, so wanted has to be set again at the end. If a step
    // throws, wanted stays false and a later refresh does not run the show event.
    try {
        (this->*banner.hide)();
        Logging::Log(banner.lines.willDisplay);
        banner.view->show();
        banner.view->setAnchor(position);
        banner.wanted = true;
    } catch (const Error& error) {
        logging::info("{}{}", banner.lines.showError, error.what());
    }
}

void AdmobAdsManager::ShowSmallBanner(Position position) { showView(smallBanner(), position); }

void AdmobAdsManager::ShowMediumBanner(Position position) { showView(mediumBanner(), position); }

void AdmobAdsManager::ShowSmallBanner() {
    // Both bottom banners are prepared here even when Skip_Ads_Banner keeps the top one away.
    Btn_Create_Bottom();
    Btn_Create_Bottom_Ab();
    if (!Skip_Ads_Banner) {
        if (isSmallBannerLoaded) {
            ShowSmallBanner(Position::Top);
        } else {
            // Hiding first removes a panel that is already up; the next call moves on to another
            // panel and would leave the old one visible beside it.
            HideSmallBannerEvent();
            ShowCrossPermotion_SmallBanner();
        }
    }
    // Must follow the hide, which clears the flag. With the flag set, a banner that loads later
    // runs its show event and can take the panel's place.
    isSmallBannerShowing = true;
}

void AdmobAdsManager::ShowMediumBanner() {
    // Returns before isMRecShowing is set, so a skipped rectangle is not brought up by a later
    // load either.
    if (Skip_Ads_MedRec) return;
    if (isMediumBannerLoaded) {
        ShowMediumBanner(Position::BottomLeft);
    } else {
        HideMediumBannerEvent();
        ShowCrossPermotion_MediumBanner();
    }
    isMRecShowing = true;
}

// Works with or without a view: when only a panel is up, there may be no banner to hide, and the
// panel is still put away.
void AdmobAdsManager::HideSmallBannerEvent() {
    isSmallBannerShowing = false;
    if (SmallBanner) SmallBanner->hide();
    Hide_CP_SmallBanner();
    Logging::Log("TR >> Admob:smallBanner:Hide");
}

void AdmobAdsManager::HideMediumBannerEvent() {
    isMRecShowing = false;
    if (MediumBanner) MediumBanner->hide();
    Hide_CP_MediumBanner();
    Logging::Log("TR >> Admob:mediumBanner:Hide");
}
