// The panels that the advert service can show in place of an advert that is not loaded.

#include "ads/service/advert_service.h"

namespace {

/// Whether there is a panel to show.
bool offersPanels(const List<Ref<Object>>& panels, const char* name) {
    if (!PWT_AdIDs::UseCrossPermotion) return false;
    if (panels.empty()) logging::info("No {} available.", name);
    // Callers rely on this check before showNext, which divides by the number of panels.
    return !panels.empty();
}

void showNext(const List<Ref<Object>>& panels, int& lastShown) {
    // Goes round the list: with three panels and 2 shown last, (2 + 1) % 3 gives 0.
    lastShown = (lastShown + 1) % panels.count();
    show(panels[lastShown]);
}

void hideIfShowing(const List<Ref<Object>>& panels, bool& showing) {
    // Clears the flag in the same step, so a second hide does nothing.
    if (std::exchange(showing, false)) hideAll(panels);
}

}  // namespace

void AdmobAdsManager::ShowCrossPermotion_SmallBanner() {
    if (!offersPanels(CPSmallBanner, "CP_SmallBanner")) return;
    showNext(CPSmallBanner, CP_SM_lastShownIndex);
    isCP_SM_Showing = true;
}

void AdmobAdsManager::ShowCrossPermotion_MediumBanner() {
    if (!offersPanels(CPMRec, "CP_MRec")) return;
    showNext(CPMRec, CP_MRec_lastShownIndex);
    isCP_MRec_Showing = true;
}

void AdmobAdsManager::Hide_CP_SmallBanner() { hideIfShowing(CPSmallBanner, isCP_SM_Showing); }

void AdmobAdsManager::Hide_CP_MediumBanner() { hideIfShowing(CPMRec, isCP_MRec_Showing); }

void AdmobAdsManager::ShowCrossPermotion_Interstitial() {
    if (!offersPanels(CPInterstitial, "CP_Interstitial")) return;
    HideAllBannersOn_CpInterstitial();
    showNext(CPInterstitial, CP_Interstitial_lastShownIndex);
    // Game time stands still until Close_CP_Interstitial sets the scale back to 1.
    timing::setScale(0);
}

void AdmobAdsManager::HideAllBannersOn_CpInterstitial() {
    if (!PWT_AdIDs::UseCrossPermotion) return;
    // The views are hidden directly, not through the hide events, so the showing flags survive and
    // tell Close_CP_Interstitial what to bring back.
    if (isSmallBannerShowing && !isCP_SM_Showing && SmallBanner) SmallBanner->hide();
    if (isMRecShowing && !isCP_MRec_Showing && MediumBanner) MediumBanner->hide();
    // Where a panel stands in for a banner, the flag is cleared so that a banner loading meanwhile
    // does not run its show event.
    if (isCP_MRec_Showing) isMRecShowing = false;
    if (isCP_SM_Showing) isSmallBannerShowing = false;
}

void AdmobAdsManager::Close_CP_Interstitial(Ref<Object> panel) {
    if (!PWT_AdIDs::UseCrossPermotion) return;
    hide(panel);
    timing::setScale(1);
    // Must come before the flags are set again below; otherwise a small panel still in place would
    // be replaced as if a banner had been hidden.
    if (isSmallBannerShowing) ShowSmallBanner();
    if (isCP_MRec_Showing) isMRecShowing = true;
    if (isCP_SM_Showing) isSmallBannerShowing = true;
    if (isMRecShowing && !isCP_MRec_Showing) ShowMediumBanner(Position::BottomLeft);
}
