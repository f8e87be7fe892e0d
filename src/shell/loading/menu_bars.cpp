/*
 * Gives the bars their scales and endings: one family hides its objects and loads a scene, the
 * other swaps two panels.
 */
#include "shell/loading/menu_bars.h"

#include "ads/placement/panel_adverts.h"

namespace {

constexpr float kLoadDelay = 1;
constexpr float kPercentScale = 100;
constexpr float kAdvertAbove = 0.24f;

}  // namespace

COMPONENT(Loading_Bar, LoadingBar) {
    FIELDS(Next_Scene, Obj);
    OPERATIONS(wait);
}

void Loading_Bar::complete() { callAfter(kLoadDelay, &Loading_Bar::wait); }

void Loading_Bar::wait() {
    hideAll(Obj);
    scenes::load(Next_Scene);
}

COMPONENT(Loading_Barnew, Loading_Bar) {}

// The time scale is a factor, so a value of 50 reads 0.5 at scale 1 but 0.25 at scale 0.5.
float Loading_Barnew::fraction() const { return timing::scale() * currentValue / kPercentScale; }

COMPONENT(Loading_Ads, LoadingBar) { FIELDS(This_P, Next_P); }

void Loading_Ads::onEnable() {
    show(This_P);
    hide(Next_P);
    LoadingBar::onEnable();
}

void Loading_Ads::complete() {
    hide(This_P);
    show(Next_P);
}

COMPONENT(Loading_Adsnew, Loading_Ads) { FIELDS(cunt); }

COMPONENT(Loading_Exit, Loading_Ads) { FIELDS(AD, Call, AD_wala); }

void Loading_Exit::onAdvanced(float filled) {
    // `Call` goes up before the request, so later ticks stop here.
    if (filled <= kAdvertAbove || !AD || Call) return;
    Call = true;
    if (AD_wala) AD_wala->watch_Inter();
}
