/*
 * Ties adverts to the opening and closing of panels. ADs_Ban_Call and AD_Cng_Ab look up the advert
 * service when they need it, whereas AdsHandler and MediumBannerHandler search the scene for a
 * MediationHandler once, at creation, and do nothing if none was there. AD_Cng_Pos calls no
 * service and only switches two objects.
 */
#include "ads/placement/banner_placements.h"

#include "ads/service/advert_service.h"

namespace {

constexpr float kBannerDelay = 0.1269f;
/// In the scenes from the first index to the last, closing a rectangle brings no banner.
constexpr int kFirstMenuScene = 2;
constexpr int kLastMenuScene = 5;

}  // namespace

COMPONENT(ADs_Ban_Call, Component) {
    FIELDS(Bottom, Bottom_Right, Off);
    OPERATIONS(call_load, call_hide);
}

void ADs_Ban_Call::onEnable() { callAfter(kBannerDelay, &ADs_Ban_Call::call_load); }

void ADs_Ban_Call::onDisable() {
    // With no flag set, the component leaves alone a banner that something else has shown.
    if (Bottom || Bottom_Right || Off) call_hide();
}

void ADs_Ban_Call::call_load() {
    const auto service = AdmobAdsManager::Instance;
    if (service && Bottom) service->Btn_Show_Bottom(services::BannerAnchor::Bottom);
    // If both flags are set, this request comes last.
    if (service && Bottom_Right) service->Btn_Show_Bottom(services::BannerAnchor::BottomRight);
}

void ADs_Ban_Call::call_hide() {
    if (const auto service = AdmobAdsManager::Instance) service->Btn_Hide_Bottom();
}

COMPONENT(AD_Cng_Ab, Component) { FIELDS(AB); }

void AD_Cng_Ab::onEnable() {
    const auto service = AdmobAdsManager::Instance;
    if (!service) return;
    // Takes down a banner left from before, and the delay keeps the new request apart from the
    // hiding.
    service->Btn_Hide_Bottom_Ab();
    callAfter(kBannerDelay, [service] { service->Btn_Show_Bottom_Ab(); });
}

void AD_Cng_Ab::onDisable() {
    if (const auto service = AdmobAdsManager::Instance) service->Btn_Hide_Bottom_Ab();
}

COMPONENT(AD_Cng_Pos, Component) { FIELDS(BT, BR); }

void AD_Cng_Pos::onEnable() {
    show(BT);
    hide(BR);
}

void AD_Cng_Pos::onDisable() {
    hide(BT);
    show(BR);
}

COMPONENT(AdsHandler, Component) {
    FIELDS(mediationHandler);
    OPERATIONS(showAD);
}

void AdsHandler::onCreate() { mediationHandler = scenes::findFirst<MediationHandler>(); }

void AdsHandler::showAD() {
    if (mediationHandler) mediationHandler->ShowInterstitial();
}

COMPONENT(MediumBannerHandler, Component) { FIELDS(mediationHandler); }

void MediumBannerHandler::onCreate() { mediationHandler = scenes::findFirst<MediationHandler>(); }

void MediumBannerHandler::onEnable() {
    if (mediationHandler) mediationHandler->ShowMediumBanner(services::BannerAnchor::BottomLeft);
}

void MediumBannerHandler::onDisable() {
    if (!mediationHandler) return;
    mediationHandler->HideMediumBannerEvent();
    // Both ends count as menu scenes: closing the rectangle in scene 5 brings no small banner, in
    // scene 6 it does. The rectangle itself is hidden in either case.
    if (scenes::currentIndex() >= kFirstMenuScene && scenes::currentIndex() <= kLastMenuScene) return;
    logging::info("Hiding medium banner and showing small banner");
    mediationHandler->ShowSmallBanner(services::BannerAnchor::Top);
}
