/*
 * Fits the refillable health bar to the open world: it starts full, can be frozen, is raised by
 * pickups and can open the fail panel when empty. Panels, layers and the restart are handed on to
 * vn_Pannel, which must be set before this is enabled.
 */
#include "openworld/scene/health_bar.h"

#include "openworld/scene/scene_controller.h"
#include "platform/ui/image.h"

namespace {

constexpr float kInterstitialReload = 2;

}  // namespace

COMPONENT(VN_Health, RefillableHealth) {
    FIELDS(vn_Pannel, _Full, Hiting, Fail, Fail_Once, _Gp_Loading, _Gp_Timer);
    OPERATIONS(Btn_Call_Health, Health_UpDate, TimeR, Layer_D, Layer_P, Btn_0p_Skip);
}

void VN_Health::onEnable() {
    Reward = vn_Pannel->Reward;
    ReSet();
    startCounting();
}

void VN_Health::onPhysicsStep() {
    // Fail_Once keeps the panel from being opened again at each step while the bar is empty.
    if (!Fail || Fail_Once || Health->fillAmount() > 0) return;
    Fail_Once = true;
    vn_Pannel->Btn_Fail();
}

void VN_Health::ReSet() {
    // Unfrozen first, since Health_UpDate leaves a frozen bar alone; equal values then give a
    // ratio of 1, a full bar.
    Hiting = false;
    _Mini = _Max;
    Health_UpDate();
    refresh();
}

void VN_Health::Health_UpDate() {
    if (!Hiting) Health->setFillAmount(static_cast<float>(_Max) / static_cast<float>(_Mini));
}

void VN_Health::Btn_Call_Health(float amount) {
    // With _Full at 1, a pickup of 0.3 on 0.9 gives 1.
    _Current = std::min(_Current + amount, _Full);
    Health->setFillAmount(_Current);
    refresh();
}

void VN_Health::Layer_D() {
    Hiting = true;
    vn_Pannel->Layer_D();
}

void VN_Health::Layer_P() {
    Hiting = false;
    vn_Pannel->Layer_P();
}

float VN_Health::interstitialReload() const { return kInterstitialReload; }

void VN_Health::Btn_0p_Skip() {
    _End();
    show(_Gp_Loading);
    callAfter(_Gp_Timer, &VN_Health::restart);
}

void VN_Health::restart() { vn_Pannel->Btn_Reload_Health(); }
