/*
 * Hands advert requests to the service's current instance and drops them when there is none.
 * Preloading and showing banners also needs a connection, while interstitial and rewarded requests
 * are passed on without that check.
 */
#include "ads/requests.h"

#include "ads/service/advert_service.h"

namespace ads {
namespace {

constexpr float kGrantPatience = 1;

Ref<AdmobAdsManager> service() { return AdmobAdsManager::Instance; }

}  // namespace

bool online() { return service() && service()->Internet; }

void offer(Component& owner, const Ref<Object>& cover, std::function<void()> grant) {
    loadRewarded();
    show(cover);
    owner.callAfter(kOfferWait, [&owner, cover, grant = std::move(grant)] {
        showRewarded(owner, grant);
        hide(cover);
    });
}

void loadRewarded() {
    if (service()) service()->LoadRewardedVideo();
}

void showRewarded(Component& owner, std::function<void()> grant) {
    if (service()) service()->ShowRewardedVideo({owner, std::move(grant)});
}

void showRewarded(Component& owner, std::function<void()> grant, std::function<void()> otherwise) {
    // Both callbacks can run after this function has returned, so they share a flag on the heap. A
    // grant at 0.4 s sets it, and the check at 1 s then does nothing. Without a service no grant
    // comes and `otherwise` runs, so it must not be empty.
    const auto granted = std::make_shared<bool>(false);
    showRewarded(owner, [granted, grant = std::move(grant)] {
        *granted = true;
        grant();
    });
    owner.callAfter(kGrantPatience, [granted, otherwise = std::move(otherwise)] {
        if (!*granted) otherwise();
    });
}

void announce(const std::string& message) {
    if (service()) service()->Btn_Reward_Done(message);
}

void loadInterstitial() {
    if (service()) service()->LoadInterstitial();
}

void showInterstitial() {
    if (service()) service()->ShowInterstitial();
}

void preloadBanner() {
    // online() is false without a service, so it has to come before the calls on service().
    if (online() && !service()->IsSmallBannerReady()) service()->LoadSmallBanner();
}

void preloadRectangle() {
    if (online() && !service()->IsMediumBannerReady()) service()->LoadMediumBanner();
}

void showBanner() {
    if (online()) service()->ShowSmallBanner();
}

bool showRectangle() {
    // Offline counts as finished; a false here would make mrbann book another try.
    if (!online()) return true;
    const bool ready = service()->IsMediumBannerReady();
    if (ready) {
        service()->ShowMediumBanner();
    } else {
        service()->LoadMediumBanner();
    }
    return ready;
}

void hideRectangle() {
    // Hiding needs no connection, so a rectangle that was up when the network dropped can still be
    // taken away.
    if (service()) service()->hideMediumBanner();
}

}  // namespace ads
