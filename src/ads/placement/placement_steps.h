#pragma once

#include "ads/requests.h"

/// Adds the steps that all placement components share to a component class.
template <class Base>
class PlacementSteps : public Base {
public:
    void load_bann() { ads::preloadBanner(); }
    /// Shows the small banner.
    void bann() {
        load_bann();
        ads::showBanner();
    }
    void load_mrbann() { ads::preloadRectangle(); }
    /// Shows the medium rectangle, asking again every second until it is loaded.
    void mrbann() {
        load_mrbann();
        if (!ads::showRectangle()) this->callAfter(kRetryPeriod, &PlacementSteps::call_try);
    }
    void call_try() { mrbann(); }
    /// Hides the medium rectangle and stops asking for it.
    void hmrbann() {
        this->cancelCalls(&PlacementSteps::call_try);
        ads::hideRectangle();
    }
    void load_Int() {
        if (ads::online()) ads::loadInterstitial();
    }
    virtual void show_Int() {
        if (ads::online()) ads::showInterstitial();
    }
    void load_Rv() {
        if (ads::online()) ads::loadRewarded();
    }

private:
    static constexpr float kRetryPeriod = 1;
};
