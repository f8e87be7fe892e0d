// The advert service's own app-open advert, and the return to the foreground.

#include "ads/service/advert_log.h"
#include "ads/service/advert_service.h"
#include "ads/service/app_open_slots.h"

namespace {

/// Seconds for which a loaded advert keeps a new one from being requested.
constexpr int kShelfLife = 4 * device::kSecondsPerHour;
constexpr int kBootScene = 0;

}  // namespace

void AdmobAdsManager::Btn_App_Load() {
    if (ADMOB_ID.ADMOB_APP_OPEN_AD_Allow) {
        LoadAppOpenAd();
    } else if (AppOpenManager::Instance) {
        AppOpenManager::Instance->LoadAllAppOpen();
    }
}

void AdmobAdsManager::Btn_App_Show() {
    hide(_AppOpen_On);
    if (ADMOB_ID.ADMOB_APP_OPEN_AD_Allow) {
        ShowAppOpenAd();
    } else if (AppOpenManager::Instance) {
        AppOpenManager::Instance->Btn_App_Show();
    }
}

// The slot manager tests a flag of its own, so the skip is set on both. With no instance at this
// moment, only the service's flag is set.
void AdmobAdsManager::Btn_Skip_Ads_AppOpen() {
    Skip_Ads_AppOpen = true;
    if (AppOpenManager::Instance) AppOpenManager::Instance->Skip_Ads_AppOpen = true;
}

bool AdmobAdsManager::IsAppOpenAdAvailable() const {
    // With a shelf life of 4 hours, or 14400 seconds, an advert 14399 seconds old still counts and
    // one 14400 seconds old does not. Only loading asks this question; ShowAppOpenAd goes by
    // appopenLoaded.
    return appOpenAd && (!appopenLoaded || device::utcNow() - AppOpenAdloadTime < kShelfLife);
}

bool AdmobAdsManager::mayUseAppOpen() const {
    return isAdmobInitialized && ADMOB_ID.ADMOB_APP_OPEN_AD_Allow && canShowAppOpen && device::reachable();
}

void AdmobAdsManager::LoadAppOpenAd() {
    // The Loading status keeps a second request from going out while the first is unanswered.
    if (!mayUseAppOpen() || IsAppOpenAdAvailable() || *aoAdStatus == AdLoadingStatus::Loading) return;
    discardAdvert(appOpenAd, "app open");
    Logging::Log("TR >> Admob:App oppen ad:LoadRequest");
    aoAdStatus = AdLoadingStatus::Loading;
    request(services::AdvertKind::AppOpen, ADMOB_ID.ADMOB_APP_OPEN_AD_ID, &AdmobAdsManager::takeAppOpen);
}

void AdmobAdsManager::takeAppOpen(Advert advert, const services::Failure& failure) {
    // The status is set before the early returns, because a failed load left at Loading would
    // block every later LoadAppOpenAd.
    aoAdStatus = statusAfterLoad(advert, failure);
    if (failure) {
        Logging::Log("TR >> Admob: AppOpenAd:NoInventory ");
        return;
    }
    if (!advert) {
        Logging::Log("TR >> Admob: AppOpen is null Error ");
        logging::error("Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    logging::info("App open ad loaded with response : {}", advert->response());
    appOpenAd = std::move(advert);
    AppOpenAdloadTime = device::utcNow();
    Logging::Log("TR >> Admob:aoad:Loaded_");
    appopenLoaded = true;

    hide(_AppOpen_On);
    logAdvertEvents(*appOpenAd, "App open", [this] { replaceAppOpen("TR >> Admob:aoad:FailedToShow"); });
    appOpenAd->onOpened = [this] {
        Logging::Log("App open ad full screen content opened.");
        aoAdStatus = AdLoadingStatus::NoInventory;
        // While this is set, ShowAppOpenAd refuses to put a second advert over the first.
        isShowingAppOpenAd = true;
    };
    appOpenAd->onClosed = [this] {
        Logging::Log("App open ad full screen content closed.");
        isShowingAppOpenAd = false;
        replaceAppOpen("TR >> Admob:aoad:Closed_");
    };
}

// Shared end of an advert that closed or could not be shown. The pointer and the status must be
// reset before LoadAppOpenAd, which returns early if it still finds an advert available.
void AdmobAdsManager::replaceAppOpen(const char* logLine) {
    appOpenAd = nullptr;
    Logging::Log(logLine);
    aoAdStatus = AdLoadingStatus::NotLoaded;
    appopenLoaded = false;
    LoadAppOpenAd();
}

void AdmobAdsManager::ShowAppOpenAd() {
    if (Skip_Ads_AppOpen || !mayUseAppOpen() || isShowingAppOpenAd || !appopenLoaded) return;
    Logging::Log("TR >> Admob:aoad:ShowCall_H_Ecpm");
    Logging::Log("TR >> Admob:aoad:WillDisplay_H_Ecpm");
    // The pointer can be null although appopenLoaded is set: LoadAppOpenAd discards an expired
    // advert before its successor arrives, and leaves the flag alone.
    if (appOpenAd) appOpenAd->show();
}

// A scene that holds the three-slot manager leaves the return to it. Were both to answer, one return could bring two
// adverts, or the first would clear the mark of an advert just closed and the second would show one over it.
void AdmobAdsManager::onAppPause(bool paused) {
    if (paused || !ADMOB_ID.ADMOB_APP_OPEN_AD_Allow || scenes::currentIndex() == kBootScene) return;
    if (AppOpenManager::Instance) return;
    // The mark says that a full-screen advert was put up, so this return is taken as coming back
    // from it. It is used up here, and the next return is answered normally.
    if (ForeGroundedAD) {
        ForeGroundedAD = false;
    } else if (appopenLoaded) {
        Btn_App_Show();
    } else {
        LoadAppOpenAd();
    }
}
