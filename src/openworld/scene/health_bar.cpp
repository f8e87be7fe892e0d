#include "openworld/scene/health_bar.h"

#include "ads/requests.h"
#include "openworld/scene/scene_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kInterstitialReload = 2;

}  // namespace

COMPONENT(VN_Health, Component) {
    FIELDS(vn_Pannel, Reward, Health, _Current, _Full, _Down, _Max, _Mini, PH_Image, PH_Text);
    FIELDS(Hiting, pasue, Fail, Fail_Once, _H30s_Skip, _H30s_Start, _H30s_Endt, _H30s_Active, _H30s_Done, _H30s_Pannel);
    FIELDS(_H20p_Start, _H20p_End, _H20p_Active, _H20p_Button, _H0p_Equal, _H0p_Active, _H0p_Pannel);
    FIELDS(_Cong, _cTime, _Gp_Loading, _Gp_Timer);
    OPERATIONS(Btn_Call_Health, Health_Down, Health_UpDate, TimeR, Btn_Pause_Wala, Layer_D, Layer_P, _End);
    OPERATIONS(Btn_20p_Get, Btn_20p_Skip, Btn_30Sec_Get, Btn_30Sec_Skip, Btn_0p_Get, Btn_0p_Skip);
}

void VN_Health::onEnable() {
    Reward = vn_Pannel->Reward;
    fillUp();
    if (!_H30s_Skip) rearm(1, &VN_Health::T_H30s);
}

void VN_Health::onPhysicsStep() {
    if (!Fail || Fail_Once || Health->fillAmount() > 0) return;
    Fail_Once = true;
    vn_Pannel->Btn_Fail();
}

void VN_Health::fillUp() {
    Hiting = false;
    _Mini = _Max;
    Health_UpDate();
    refresh();
}

void VN_Health::Health_UpDate() {
    if (!Hiting) Health->setFillAmount(static_cast<float>(_Max) / static_cast<float>(_Mini));
}

void VN_Health::Health_Down() {
    logging::info("Health = Yes");
    if (!Hiting) Health->setFillAmount(Health->fillAmount() - _Down);
    refresh();
}

void VN_Health::Btn_Call_Health(float amount) {
    _Current = std::min(_Current + amount, _Full);
    Health->setFillAmount(_Current);
    refresh();
}

void VN_Health::refresh() {
    if (Hiting) return;
    _Current = Health->fillAmount();
    for (const Ref<ui::Image>& mirror : PH_Image) mirror->setFillAmount(_Current);
    for (const Ref<ui::Text>& label : PH_Text) label->setText(text::percent(_Current));
    setAlarm(_Current > static_cast<float>(_H20p_End) && _Current <= _H20p_Start);
    if (_Current > static_cast<float>(_H0p_Equal)) return;
    Layer_D();
    _H0p_Active = true;
    show(_H0p_Pannel);
}

void VN_Health::setAlarm(bool on) {
    _H20p_Active = on;
    setShown(_H20p_Button, on);
}

void VN_Health::Layer_D() {
    Hiting = true;
    vn_Pannel->Layer_D();
}

void VN_Health::Layer_P() {
    Hiting = false;
    vn_Pannel->Layer_P();
}

void VN_Health::_End() { hideAll({_Cong, _H30s_Pannel, _H20p_Button, _H0p_Pannel}); }

void VN_Health::T_H30s() {
    callAfter(1, &VN_Health::T_H30s);
    if (pasue || _H30s_Done) return;
    if (++_H30s_Start != _H30s_Endt || _H30s_Active) return;
    openTimedPanel();
    _H30s_Done = true;
}

void VN_Health::openTimedPanel() {
    Layer_D();
    _H30s_Active = true;
    show(_H30s_Pannel);
}

void VN_Health::closeTimedPanel() {
    _H30s_Start = 0;
    _H30s_Active = false;
    hide(_H30s_Pannel);
    setAlarm(false);
}

void VN_Health::Btn_20p_Get() {
    setAlarm(false);
    openTimedPanel();
}

void VN_Health::Btn_30Sec_Get() {
    closeTimedPanel();
    offerRefill();
}

void VN_Health::Btn_30Sec_Skip() {
    closeTimedPanel();
    Layer_P();
    if (ads::online()) ads::showInterstitial();
    callAfter(kInterstitialReload, &VN_Health::int_load);
}

void VN_Health::int_load() {
    if (ads::online()) ads::loadInterstitial();
}

void VN_Health::Btn_0p_Get() {
    hideAll({_H30s_Pannel, _H0p_Pannel});
    _H0p_Active = false;
    offerRefill();
}

void VN_Health::Btn_0p_Skip() {
    _End();
    show(_Gp_Loading);
    callAfter(_Gp_Timer, &VN_Health::restart);
}

void VN_Health::restart() { vn_Pannel->Btn_Reload_Health(); }

void VN_Health::offerRefill() {
    ads::loadRewarded();
    show(Reward);
    callAfter(ads::kOfferWait, &VN_Health::waitAD_now);
}

void VN_Health::waitAD_now() {
    ads::showRewarded(*this, [this] { grantRefill(); });
    Layer_P();
    hide(Reward);
}

void VN_Health::grantRefill() {
    ads::announce("You Have Got Successfully Full Player Health.");
    Layer_P();
    hide(Reward);
    fillUp();
    _End();
    show(_Cong);
    callAfter(static_cast<float>(_cTime), &VN_Health::Cong_Off);
}
