// The advert service's two bottom banners.

#include "ads/service/advert_log.h"
#include "ads/service/advert_service.h"

namespace {

/// Seconds after its creation at which a bottom banner is taken to have loaded.
constexpr float kAssumedLoadTime = 2.5f;

}  // namespace

/// The fields and operations that make up one of the two banners.
struct AdmobAdsManager::BottomBanner {
    const char* name;  ///< In the log.
    // When false, creating, reloading, showing and hiding all do nothing.
    bool allowed;
    Shared<services::Banner>& view;
    services::AdvertRequest& request;
    bool& loaded;
    const std::string& unit;
    services::BannerSize size;
    // Where the view is created; showBottom moves it to the position asked for.
    Position home;
    // The service's own methods without arguments, in a form that the timer calls can take.
    void (AdmobAdsManager::*create)();
    void (AdmobAdsManager::*reload)();

    void hide() const {
        if (!allowed) return;
        logging::info("33333333 {} hide.", name);
        if (view) view->hide();
    }
};

AdmobAdsManager::BottomBanner AdmobAdsManager::standardBottom() {
    return {
        .name = "Banner",
        .allowed = true,
        .view = sb_bottom,
        .request = ar_bt,
        .loaded = isAdLoaded,
        .unit = ADMOB_ID.ADMOB_BANNER_AD_ID_Small_CR,
        .size = services::BannerSize::Standard,
        .home = Position::BottomRight,
        .create = &AdmobAdsManager::Btn_Create_Bottom,
        .reload = &AdmobAdsManager::Btn_Create_Show,
    };
}

AdmobAdsManager::BottomBanner AdmobAdsManager::adaptiveBottom() {
    return {
        .name = "Banner_Ab",
        .allowed = ADMOB_ID.ADMOB_BANNER_AD_ID_Bottom_Allow,
        .view = sb_bottom_Ab,
        .request = ar_bt_Ab,
        .loaded = isAdLoaded_Ab,
        .unit = ADMOB_ID.ADMOB_BANNER_AD_ID_Bottom,
        .size = services::BannerSize::Adaptive,
        .home = Position::Bottom,
        .create = &AdmobAdsManager::Btn_Create_Bottom_Ab,
        .reload = &AdmobAdsManager::Btn_Create_Show_Ab,
    };
}

// Overwrites the view field, so the callers first check that it is empty.
void AdmobAdsManager::loadBottom(const BottomBanner& banner) {
    banner.view = Shared<services::Banner>::make(*this, banner.unit, banner.size, banner.home);
    banner.request = {};
    banner.view->load(banner.request);
}

// Runs in two passes. The first makes the view, starts its load, hides it and schedules the same
// operation 2.5 seconds later; that second pass finds the view and sets loaded. Another call
// within the 2.5 seconds, such as one from ShowSmallBanner, sets loaded at once. No load event is
// consulted.
void AdmobAdsManager::createBottom(const BottomBanner& banner) {
    if (!banner.allowed) return;
    if (banner.view) {
        banner.loaded = true;
        logging::info("00000000000 {} load already created.", banner.name);
        return;
    }
    logging::info("00000000000 {} load start created.", banner.name);
    loadBottom(banner);
    banner.view->hide();
    callAfter(kAssumedLoadTime, banner.create);
}

// Differs from createBottom in that a new view is neither hidden nor followed by a second pass, so
// loaded stays false until a later call finds the view.
void AdmobAdsManager::reloadBottom(const BottomBanner& banner) {
    if (!banner.allowed) return;
    if (banner.view) {
        banner.loaded = true;
        logging::info("11111111 {} reload already created.", banner.name);
        return;
    }
    logging::info("1111111111 {} reload start created.", banner.name);
    loadBottom(banner);
}

void AdmobAdsManager::showBottom(const BottomBanner& banner, Position position) {
    if (!banner.allowed || Skip_Ads_Banner) return;
    // This call ends without calling show. If createBottom has already made the view, reloadBottom
    // only marks it loaded, and the next call shows it.
    if (!banner.loaded) {
        logging::info("2222222222 {} show reload created.", banner.name);
        reloadBottom(banner);
        return;
    }
    cancelCalls(banner.reload);
    Logging::Log("2222222222 Banner show now created.");
    banner.view->show();
    banner.view->setAnchor(position);
}

void AdmobAdsManager::Btn_Create_Bottom() { createBottom(standardBottom()); }

void AdmobAdsManager::Btn_Create_Bottom_Ab() { createBottom(adaptiveBottom()); }

void AdmobAdsManager::Btn_Create_Show() { reloadBottom(standardBottom()); }

void AdmobAdsManager::Btn_Create_Show_Ab() { reloadBottom(adaptiveBottom()); }

void AdmobAdsManager::Btn_Show_Bottom(Position position) { showBottom(standardBottom(), position); }

void AdmobAdsManager::Btn_Show_Bottom_Ab() { showBottom(adaptiveBottom(), Position::Bottom); }

// Hiding does not look at Skip_Ads_Banner, so a banner put up before the flag was set can still be
// taken down.
void AdmobAdsManager::Btn_Hide_Bottom() { standardBottom().hide(); }

void AdmobAdsManager::Btn_Hide_Bottom_Ab() { adaptiveBottom().hide(); }
