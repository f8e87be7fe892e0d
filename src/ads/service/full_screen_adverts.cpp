// The advert service's interstitials and rewarded adverts.

#include "ads/offers/loading_panel.h"
#include "ads/service/advert_log.h"
#include "ads/service/advert_service.h"
#include "ads/service/second_network.h"
#include "platform/services/settings.h"

namespace {

constexpr const char* kDoublingKey = "Showing2XRewarded";

bool interstitialsUsed() { return PWT_AdIDs::IfUseInetstitial && PWT_AdIDs::IfUseInterinsidegameplay; }

// A counter of 1 gives the turn to Kalvo_Ads_Manager and any other value to the service's own
// advert. Values run 0, 1, 0, and anything else becomes 1.
void passTurn(int& counter) { counter = counter == 1 ? 0 : 1; }

}  // namespace

bool AdmobAdsManager::mayLoadFullScreen() const {
    return ADMOB_ID.ADMOB_Int_Rew_Allow && isAdmobInitialized && device::reachable();
}

bool AdmobAdsManager::IsInterstitialAdReady() { return interstitial && interstitial->canShow(); }

void AdmobAdsManager::LoadInterstitial() {
    if (!mayLoadFullScreen() || !interstitialsUsed()) return;
    // A ready advert is kept, and a pending request is not doubled. Whatever is left after this
    // test can no longer be shown and is destroyed before the new request.
    if (IsInterstitialAdReady() || *iAdStatus == AdLoadingStatus::Loading) return;
    discardAdvert(interstitial, "interstitial");
    iAdStatus = AdLoadingStatus::Loading;
    request(services::AdvertKind::Interstitial, ADMOB_ID.ADMOB_INTERTITIAL_AD_ID, &AdmobAdsManager::takeInterstitial);
}

void AdmobAdsManager::takeInterstitial(Advert advert, const services::Failure& failure) {
    // Set before the early returns, so that a failure also ends the Loading state and lets
    // LoadInterstitial try again.
    iAdStatus = statusAfterLoad(advert, failure);
    if (failure) {
        logging::error("Interstitial ad failed to load an ad with error : {}", *failure);
        return;
    }
    if (!advert) {
        logging::error("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    interstitial = std::move(advert);
    logAdvertEvents(*interstitial, "Interstitial");
    interstitial->onOpened = [] {
        iAdStatus = AdLoadingStatus::NotLoaded;
        Logging::Log("TR >> Admob:iad:Displayed");
    };
    interstitial->onClosed = [this] {
        iAdStatus = AdLoadingStatus::NotLoaded;
        // A used advert is released here, but no new one is requested, unlike the app-open advert;
        // that takes another call to LoadInterstitial.
        if (!IsInterstitialAdReady()) discardAdvert(interstitial, "interstitial");
        Logging::Log("TR >> Admob:iad:Closed");
    };
    logging::info("Interstitial ad loaded with response : {}", interstitial->response());
}

// Alternates between two sources. From a counter of 0 the service's own advert is tried and the
// counter becomes 1; the next call goes to Kalvo_Ads_Manager and sets it back to 0. The turn
// passes even if that source had nothing to show, but not when the service is uninitialised or
// interstitials are unused. With _Name set, every call stays with the service's own advert.
void AdmobAdsManager::ShowInterstitial() {
    if (!ADMOB_ID.ADMOB_Int_Rew_Allow || Skip_Ads_Int) return;
    if (*xyz_int == 1 && !_Name) {
        if (Kalvo_Ads_Manager::Instance) Kalvo_Ads_Manager::Instance->Btn_Int_Show();
    } else if (!isAdmobInitialized) {
        TryingtoInitializedAgain();
        return;
    } else if (interstitialsUsed()) {
        showOwnInterstitial();
    } else {
        return;
    }
    passTurn(xyz_int);
}

void AdmobAdsManager::showOwnInterstitial() {
    Logging::Log(device::reachable() ? "TR >> Admob:iad:ShowCall_H_Ecpm" : "TR >> Admob:iad:ShowCall:Offline");
    if (!IsInterstitialAdReady()) {
        Logging::Log(interstitial ? "Interstitial Not Loaded" : "Interstitial in null");
        return;
    }
    Logging::Log("TR >> Admob:iad:WillDisplay");
    // Set only once an advert is sure to be asked to show, so that a refused show does not use up
    // the next return to the foreground.
    ForeGroundedAD = true;
    interstitial->show();
}

bool AdmobAdsManager::IsRewardedAdReady() { return rewardBasedVideo && rewardBasedVideo->canShow(); }

void AdmobAdsManager::LoadRewardedVideo() {
    if (!mayLoadFullScreen() || IsRewardedAdReady() || *rAdStatus == AdLoadingStatus::Loading) return;
    Logging::Log("TR >> Admob:rad:LoadRequest");
    discardAdvert(rewardBasedVideo, "rewarded");
    rAdStatus = AdLoadingStatus::Loading;
    request(services::AdvertKind::Rewarded, ADMOB_ID.ADMOB_REWARDED_AD_ID, &AdmobAdsManager::takeRewarded);
}

void AdmobAdsManager::takeRewarded(Advert advert, const services::Failure& failure) {
    rAdStatus = statusAfterLoad(advert, failure);
    if (failure) {
        Logging::Log("Reward video Failed to Load. No Fill");
        return;
    }
    if (!advert) {
        logging::error("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    Logging::Log("TR >> Admob:rad:Loaded");
    // Builds a handler that marks the advert as used and logs one line. Opening, closing and
    // failing to show all count as used, so a new load may then be requested.
    const auto spentWith = [](const char* line) {
        return [line] {
            rAdStatus = AdLoadingStatus::NotLoaded;
            Logging::Log(line);
        };
    };
    rewardBasedVideo = std::move(advert);
    logAdvertEvents(*rewardBasedVideo, "Rewarded", spentWith("TR >> Admob:rad:FailedToShow"));
    rewardBasedVideo->onOpened = spentWith("TR >> Admob:RewardVideo :Displayed");
    rewardBasedVideo->onClosed = spentWith("TR >> Admob:rad:Closed_H_Ecpm");
    // Comes last, so that whoever is told finds the advert stored and its status already Loaded.
    RewardVideoLoadedEvent->run();
}

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate reward) {
    if (!ADMOB_ID.ADMOB_Int_Rew_Allow) return;
    // A player who skips rewarded adverts gets the reward at once, and the turn does not pass.
    if (Skip_Ads_Rew) {
        reward();
        return;
    }
    if (*xyz_rwd == 1 && !_Name) {
        if (Kalvo_Ads_Manager::Instance) Kalvo_Ads_Manager::Instance->Btn_Rew_Show();
        reward();
    } else {
        showOwnRewarded(std::move(reward));
    }
    passTurn(xyz_rwd);
}

void AdmobAdsManager::showOwnRewarded(RewardUserDelegate reward) {
    Logging::Log("TR >> Admob:rad:ShowCall");
    NotifyReward = std::move(reward);
    if (!IsRewardedAdReady()) {
        Logging::Log("Rewarded ad is not ready yet.");
        return;
    }
    Logging::Log("TR >> Admob:rad:WillDisplay");
    ForeGroundedAD = true;
    // The reward is granted from this callback, which the advert calls when it has been earned,
    // and not by the show itself.
    rewardBasedVideo->show([](int amount, const std::string& type) {
        const RewardUserDelegate grant = NotifyReward;  // The grant may make another offer.
        grant();
        logging::info("Rewarded ad granted a reward: {} {}", amount, type);
    });
    if (settings::getInt(kDoublingKey) == 1) settings::setInt(kDoublingKey, 0);
}

void AdmobAdsManager::ShowRewardedVideoBtnEvent() { ShowRewardedVideo({*this, &AdmobAdsManager::EventGiveReward}); }

void AdmobAdsManager::EventGiveReward() { Logging::Log("Reward Successfully Given!"); }

void AdmobAdsManager::RewardAdReadytoShow() {
    Logging::Log("RewardVideoReady");
    if (!Reward_Video_Loading::ins) return;
    Logging::Log("RewardVideoReady///");
    // Shortens the wait of a loading panel that is already there, since the advert it waits for
    // has arrived.
    Reward_Video_Loading::ins->Loading_Time = Reward_Video_Loading::kQuickFill;
}

void AdmobAdsManager::ShowRewardVideo2x(bool rectangleAfterwards) {
    if (rectangleAfterwards) {
        hideMediumBanner();
        // Remembered outside this object until CloseRewardVideoNotification brings the rectangle
        // back.
        Reward_Video_Loading::ShowMRECAfterVideo = true;
    }
    show(RewardLoadingPanel);
}

void AdmobAdsManager::CloseRewardVideoNotification() {
    if (Reward_Video_Loading::ins) hide(Reward_Video_Loading::ins->MessagePanel);
    // The exchange uses up the request, so the rectangle returns once for each time it was asked
    // for.
    if (std::exchange(*Reward_Video_Loading::ShowMRECAfterVideo, false)) ShowMediumBanner();
}

// Binds the service as the object of take, so the loader can call it with just the advert and the
// failure. Callers set their status to Loading first, and take replaces it.
void AdmobAdsManager::request(services::AdvertKind kind, const std::string& unit, LoadResult take) {
    services::FullScreenAdvert::load(*this, kind, unit, {}, std::bind_front(take, this));
}

// A failure counts before the advert is looked at. No result is Loading, so each answer opens the
// way for another request.
AdLoadingStatus AdmobAdsManager::statusAfterLoad(const Advert& advert, const services::Failure& failure) {
    if (failure) return AdLoadingStatus::NoInventory;
    return advert ? AdLoadingStatus::Loaded : AdLoadingStatus::NotLoaded;
}

void AdmobAdsManager::discardAdvert(Advert& advert, const char* kind) {
    if (!advert) return;
    logging::info("Destroying {} ad.", kind);
    // The field is emptied before destroy runs, so code called during the destruction already sees
    // no advert.
    std::exchange(advert, nullptr)->destroy();
}
