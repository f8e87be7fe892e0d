/*
 * Runs a countdown that redraws its clock and offers an advert or a skip as time runs short. The
 * method chk rearms itself and does all the counting; at zero it stops the count and freezes the
 * health bar through Time_Up. Both the skip and the advert's grant come back through reCall, which
 * restores the full time.
 */
#include "ads/offers/countdown_offer.h"

#include "platform/ui/text.h"

namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

COMPONENT(TimerAD, RewardedOffer) {
    FIELDS(gpuimnew_hs, Active, Timer, Mini, Max, minT, secO, x, TxT, TxT_A, TAD_Pannel);
    OPERATIONS(Btn_TAD_Enable, Btn_TAD_Skip, Btn_TAD_Get, Btn_Get_AD, chk, Time_Up, reCall, int_load, int_show);
}

void TimerAD::onEnable() {
    RewardedOffer::onEnable();
    Max = Timer;
    int_load();
    chk();
}

void TimerAD::chk() {
    rearm(0, &TimerAD::chk);
    if (Active && Timer > 0) {
        Timer -= timing::delta();
        // The fraction is dropped first: 125.7 seconds become 125, then 2 minutes and 5 seconds,
        // shown as 02:05.
        minT = static_cast<int>(Timer) / kSecondsPerMinute;
        secO = static_cast<int>(Timer) % kSecondsPerMinute;
        if (Timer < Mini) show(TAD_Pannel);
    }
    // Runs in the same pass as the subtraction, so a Timer just below zero is set to 0 before the
    // clock is drawn. The flag x keeps Time_Up to one call until reCall clears it.
    if (Active && Timer <= 0 && !x) {
        Timer = 0;
        minT = 0;
        secO = 0;
        Active = false;
        Time_Up();
        x = true;
    }
    const std::string clock = fmt::format("{:02}:{:02}", minT, secO);
    if (TxT) TxT->setText(clock);
    if (TxT_A) TxT_A->setText(clock);
}

void TimerAD::Time_Up() {
    freeze(true);
    show(TAD_Pannel);
}

void TimerAD::Btn_TAD_Enable(bool active) { Active = active; }

void TimerAD::reCall() {
    off_R();
    x = false;
    Timer = Max;
    freeze(false);
    hide(TAD_Pannel);
    Active = true;
}

void TimerAD::Btn_TAD_Skip() {
    reCall();
    int_show();
}

void TimerAD::Btn_TAD_Get() { Btn_Get_AD(); }

void TimerAD::Btn_Get_AD() {
    freeze(false);
    hide(TAD_Pannel);
    AD_LS();
}

void TimerAD::Chk_Coins() { reCall(); }

void TimerAD::int_load() {
    if (ads::online()) ads::loadInterstitial();
}

void TimerAD::int_show() {
    if (ads::online()) ads::showInterstitial();
    callAfter(ads::kInterstitialReload, &TimerAD::int_load);
}

void TimerAD::freeze(bool frozen) {
    if (gpuimnew_hs) gpuimnew_hs->TimeR(frozen);
}
