#include "city/level/health_bar.h"

#include "ads/requests.h"
#include "city/level/city_controller.h"
#include "platform/ui/text.h"

namespace {
constexpr float kCounterPeriod = 1;
}

COMPONENT(GPUIMN_HealthSystem, RewardedOffer) {
    FIELDS(gpuim_new, Health, PH_Image, PH_Text, Death, dnt, _Current, _Down, _Mini, _Max, _Cong, _cTime);
    FIELDS(pasue, _H30s_Skip, _H30s_Done, _H30s_Active, _H30s_Start, _H30s_Endt, _H30s_Pannel);
    FIELDS(_H20p_Active, _H20p_Button, _H20p_Start, _H20p_End, _H0p_Active, _H0p_Equal, _H0p_Pannel);
    OPERATIONS(Health_Down, _S_Hp, ReSet, TimeR, Btn_Pause_Wala, AD_Timer, _End, Btn_20p_Get, Btn_20p_Skip,
               Btn_30Sec_Get, Btn_30Sec_Skip, Btn_0p_Get, Btn_0p_Skip);
}

void GPUIMN_HealthSystem::onEnable() {
    RewardedOffer::onEnable();
    ReSet();
    if (!_H30s_Skip) rearm(kCounterPeriod, &GPUIMN_HealthSystem::T_H30s);
}

void GPUIMN_HealthSystem::onStart() {
    gpuim_new = GamePlayUIManagernew::gpuim_new;
    _S_Hp();
}

void GPUIMN_HealthSystem::onFrame() {
    if (Death && Health->fillAmount() <= 0) gpuim_new->EnableGameOverUI();
}

void GPUIMN_HealthSystem::ReSet() {
    dnt = false;
    _Mini = _Max;
    Health->setFillAmount(1);
    Health_Chk();
}

void GPUIMN_HealthSystem::Health_Down() {
    logging::info("Health = Yes");
    if (!dnt) Health->setFillAmount(Health->fillAmount() - _Down);
    Health_Chk();
}

void GPUIMN_HealthSystem::_S_Hp() {
    Health_Down();
    Health_Down();
}

void GPUIMN_HealthSystem::Health_Chk() {
    if (dnt) return;
    _Current = Health->fillAmount();
    for (const Ref<ui::Image>& image : PH_Image) image->setFillAmount(_Current);
    for (const Ref<ui::Text>& label : PH_Text) label->setText(text::percent(_Current));
    _H20p_Active = _Current > static_cast<float>(_H20p_End) && _Current <= _H20p_Start;
    setShown(_H20p_Button, _H20p_Active);
    if (_Current > static_cast<float>(_H0p_Equal)) return;
    freeze();
    _H0p_Active = true;
    show(_H0p_Pannel);
}

void GPUIMN_HealthSystem::T_H30s() {
    rearm(kCounterPeriod, &GPUIMN_HealthSystem::T_H30s);
    if (pasue || _H30s_Done) return;
    if (++_H30s_Start != _H30s_Endt || _H30s_Active) return;
    Done_30sStart();
    _H30s_Done = true;
}

void GPUIMN_HealthSystem::AD_Timer(bool running) { gpuim_new->TAD_Enable(running); }

void GPUIMN_HealthSystem::freeze() {
    dnt = true;
    gpuim_new->Layer_D();
}

void GPUIMN_HealthSystem::resumePlay() {
    AD_Timer(true);
    dnt = false;
    gpuim_new->Layer_P();
}

void GPUIMN_HealthSystem::Done_30sStart() {
    AD_Timer(false);
    freeze();
    _H30s_Active = true;
    show(_H30s_Pannel);
}

void GPUIMN_HealthSystem::Done_30sEnd() {
    _H30s_Start = 0;
    _H30s_Active = false;
    hideAll({_H30s_Pannel, _H20p_Button});
}

void GPUIMN_HealthSystem::_End() { hideAll({_Cong, _H30s_Pannel, _H20p_Button, _H0p_Pannel}); }

void GPUIMN_HealthSystem::Btn_20p_Get() {
    hide(_H20p_Button);
    Done_30sStart();
}

void GPUIMN_HealthSystem::Btn_30Sec_Get() {
    Done_30sEnd();
    Call_100();
}

void GPUIMN_HealthSystem::Btn_30Sec_Skip() {
    Done_30sEnd();
    resumePlay();
    if (ads::online()) ads::showInterstitial();
    callAfter(ads::kInterstitialReload, [] {
        if (ads::online()) ads::loadInterstitial();
    });
}

void GPUIMN_HealthSystem::Btn_0p_Get() {
    _H0p_Active = false;
    hideAll({_H30s_Pannel, _H0p_Pannel});
    Call_100();
}

void GPUIMN_HealthSystem::Btn_0p_Skip() { gpuim_new->S_This(); }

void GPUIMN_HealthSystem::waitAD_now() {
    RewardedOffer::waitAD_now();
    resumePlay();
}

void GPUIMN_HealthSystem::Chk_Coins() {
    ads::announce("You Have Got Successfully Full Player Health.");
    Cong();
}

void GPUIMN_HealthSystem::Cong() {
    resumePlay();
    off_R();
    ReSet();
    _End();
    show(_Cong);
    callAfter(static_cast<float>(_cTime), &GPUIMN_HealthSystem::Cong_Off);
}
