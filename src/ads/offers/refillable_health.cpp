/*
 * Turns the fill of a health bar into three refill offers. Every hit goes through refresh, which
 * updates the mirrors, sets the alarm and opens the last-chance panel on an empty bar, while
 * T_H30s counts seconds toward the timed panel. Accepting an offer leads through AD_LS to
 * Chk_Coins, which refills. Derived classes decide what freezing, resuming and refilling mean, and
 * must call startCounting for the timed offer to come.
 */
#include "ads/offers/refillable_health.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kCounterPeriod = 1;

}  // namespace

COMPONENT(RefillableHealth, RewardedOffer) {
    FIELDS(Health, PH_Image, PH_Text, _Current, _Down, _Mini, _Max, _Cong, _cTime);
    FIELDS(pasue, _H30s_Skip, _H30s_Done, _H30s_Active, _H30s_Start, _H30s_Endt, _H30s_Pannel);
    FIELDS(_H20p_Active, _H20p_Button, _H20p_Start, _H20p_End, _H0p_Active, _H0p_Equal, _H0p_Pannel);
    OPERATIONS(Health_Down, Btn_Pause_Wala, _End, Btn_20p_Get, Btn_20p_Skip, Btn_30Sec_Get, Btn_30Sec_Skip, Btn_0p_Get);
}

void RefillableHealth::Health_Down() {
    logging::info("Health = Yes");
    if (!isFrozen()) Health->setFillAmount(Health->fillAmount() - _Down);
    refresh();
}

void RefillableHealth::refresh() {
    if (isFrozen()) return;
    _Current = Health->fillAmount();
    for (const Ref<ui::Image>& mirror : PH_Image) mirror->setFillAmount(_Current);
    for (const Ref<ui::Text>& label : PH_Text) label->setText(text::percent(_Current));
    // The lower bound is exclusive: with the defaults, a fill of 0.3 or 0.1 raises the alarm,
    // while 0.31 does not and 0 leaves the field to the last chance.
    setAlarm(_Current > static_cast<float>(_H20p_End) && _Current <= _H20p_Start);
    if (_Current > static_cast<float>(_H0p_Equal)) return;
    freeze();
    _H0p_Active = true;
    show(_H0p_Pannel);
}

void RefillableHealth::setAlarm(bool on) {
    _H20p_Active = on;
    setShown(_H20p_Button, on);
}

void RefillableHealth::startCounting() {
    if (!_H30s_Skip) rearm(kCounterPeriod, &RefillableHealth::T_H30s);
}

void RefillableHealth::T_H30s() {
    // Rearmed before the early returns, so that the count can go on after a pause.
    rearm(kCounterPeriod, &RefillableHealth::T_H30s);
    if (pasue || _H30s_Done) return;
    // The panel opens only on the exact second, the fiftieth by default. If the alarm's offer has
    // the panel open at that moment, the count runs past it until closeTimedPanel sets it back to
    // 0.
    if (++_H30s_Start != _H30s_Endt || _H30s_Active) return;
    openTimedPanel();
    // Set here and not in openTimedPanel, so taking the alarm's offer does not use up the timed
    // one.
    _H30s_Done = true;
}

void RefillableHealth::openTimedPanel() {
    freeze();
    _H30s_Active = true;
    show(_H30s_Pannel);
}

void RefillableHealth::closeTimedPanel() {
    _H30s_Start = 0;
    _H30s_Active = false;
    hide(_H30s_Pannel);
    setAlarm(false);
}

void RefillableHealth::_End() { hideAll({_Cong, _H30s_Pannel, _H20p_Button, _H0p_Pannel}); }

void RefillableHealth::Btn_20p_Get() {
    setAlarm(false);
    openTimedPanel();
}

void RefillableHealth::Btn_30Sec_Get() {
    closeTimedPanel();
    AD_LS();
}

void RefillableHealth::Btn_30Sec_Skip() {
    closeTimedPanel();
    resumePlay();
    if (ads::online()) ads::showInterstitial();
    callAfter(interstitialReload(), [] {
        // The connection may have changed during the delay, so it is checked again.
        if (ads::online()) ads::loadInterstitial();
    });
}

void RefillableHealth::Btn_0p_Get() {
    _H0p_Active = false;
    hideAll({_H30s_Pannel, _H0p_Pannel});
    AD_LS();
}

void RefillableHealth::waitAD_now() {
    RewardedOffer::waitAD_now();
    resumePlay();
}

void RefillableHealth::Chk_Coins() {
    ads::announce("You Have Got Successfully Full Player Health.");
    resumePlay();
    off_R();
    ReSet();
    _End();
    // Must follow _End, which hides _Cong along with the offer panels.
    show(_Cong);
    callAfter(static_cast<float>(_cTime), &RefillableHealth::Cong_Off);
}
