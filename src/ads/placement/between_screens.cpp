#include "ads/placement/between_screens.h"

#include "platform/services/device.h"

namespace {

constexpr float kRetryAdvertDelay = 2;
constexpr float kAdvertDelay = 5.8f;
/// Seconds that a break stays after asking for its interstitial, so that the advert opens over it.
constexpr float kAdvertHandover = 0.1f;

}  // namespace

COMPONENT(Load_Reward, Component) {
    FIELDS(sKip_now, Retry, allow_AD, player, Home, Game, puzzel, Name, tIme, This_P, Next_P, AD_wala);
    OPERATIONS(skip, t_try_1, t_try_2, task_mb, task_show, chk);
}

void Load_Reward::onEnable() {
    if (Retry) {
        show(Next_P);
        if (AD_wala) AD_wala->mrbann();
        callAfter(kRetryAdvertDelay, &Load_Reward::t_try_1);
        callAfter(tIme, &Load_Reward::t_try_2);
    } else if (sKip_now) {
        hide(This_P);
        if (allow_AD && AD_wala) AD_wala->show_Int();
        show(Next_P);
    } else {
        task_mb();
        callAfter(kAdvertDelay, &Load_Reward::task_show);
        callAfter(tIme, &Load_Reward::chk);
    }
}

void Load_Reward::t_try_1() {
    if (AD_wala) AD_wala->show_Int();
}

void Load_Reward::t_try_2() {
    ads::hideRectangle();
    scenes::load(Name);
}

void Load_Reward::task_mb() {
    if (Home || !AD_wala) return;
    if (Game) {
        AD_wala->mrbann();
    } else if (!puzzel) {
        AD_wala->watch_Med();
    }
}

void Load_Reward::task_show() {
    if (Home) {
        if (ads::online()) ads::loadInterstitial();
    } else if (!player && AD_wala) {
        AD_wala->show_Int();
    }
}

void Load_Reward::chk() {
    if (Home) ads::hideRectangle();
    skip();
}

void Load_Reward::skip() {
    if (Home) {
        scenes::load(Name);
    } else {
        hide(This_P);
        show(Next_P);
    }
}

COMPONENT(AdvertBreak, Component) {
    FIELDS(time, Break);
    OPERATIONS(wait);
}

// The break announces an interstitial, which shows when it ends: a panel that only held the player for nothing
// would be no break at all.
bool AdvertBreak::startBreak() {
    if (!device::reachable()) return false;
    ads::loadInterstitial();
    show(Break);
    callAfter(time, [this] {
        ads::showInterstitial();
        callAfter(kAdvertHandover, &AdvertBreak::wait);
    });
    return true;
}

void AdvertBreak::wait() { hide(Break); }

COMPONENT(onexit, AdvertBreak) {}

void onexit::onEnable() { startBreak(); }

COMPONENT(InterstitialAds, AdvertBreak) { FIELDS(TV_AD, Call_InT); }

void InterstitialAds::onEnable() {
    if (!Call_InT) return;
    if (TV_AD) {
        startBreak();
    } else {
        wait();
    }
}

COMPONENT(Int_F_S_Ads, AdvertBreak) {
    FIELDS(TV_AD, F_S_Check, AD_M);
    OPERATIONS(waitT, waitF);
}

void Int_F_S_Ads::onEnable() {
    if (!TV_AD) {
        wait();
    } else if (startBreak()) {
        hide(AD_M);
    }
}

void Int_F_S_Ads::onDisable() {
    hide(AD_M);
    hide(Break);
}

void Int_F_S_Ads::wait() {
    hide(Break);
    show(AD_M);
}

COMPONENT(Auto_Off, Component) { FIELDS(Code, _Timer); }

void Auto_Off::onEnable() {
    callAfter(_Timer, [this] { hide(Code); });
}

// A panel closed and opened again gets its whole time afresh, rather than the rest of its first.
void Auto_Off::onDisable() { cancelAllCalls(); }

COMPONENT(NextLevelLoad, Component) {}
