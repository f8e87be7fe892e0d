/*
 * Lists the handler's operations by name, and runs a reward only while the component that owns it
 * still exists.
 */
#include "ads/service/mediation_handler.h"

COMPONENT(MediationHandler, Component) {
    OPERATIONS(IsRewardedAdReady, IsMediumBannerReady, IsSmallBannerReady, IsInterstitialAdReady);
    OPERATIONS(LoadSmallBanner, LoadMediumBanner, LoadInterstitial, LoadRewardedVideo, LoadAppOpenAd);
    OPERATIONS(ShowInterstitial, ShowAppOpenAd, SHowBannerAfterAppOpenAd, showLoading, ShowSbanner, ShowMbanner);
    OPERATIONS(HideSmallBannerEvent, HideMediumBannerEvent, hideSmallBanner, hideMediumBanner);
}

void MediationHandler::RewardUserDelegate::operator()() const {
    // The check comes first because the grant may hold a bare reference to its owner.
    if (owner_) owner_->guarded("a reward", grant_);
}
