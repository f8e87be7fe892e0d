/*
 * Shows and hides objects from the enable and disable hooks of the component that refers to them,
 * at once, after a delay or by a random draw. Delayed ones queue a call to their own showing or
 * hiding method, and a random pick replaces what was shown before.
 */
#include "shell/helpers/switches.h"

#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/keys.h"

COMPONENT(OffObjects, Component) { FIELDS(objects); }

COMPONENT(OnOffObjects, Component) { FIELDS(objects); }

COMPONENT(OffOnObjects, Component) { FIELDS(objects); }

void OffOnObjects::onDisable() {
    // While a scene is unloading, the listed objects may be going too, so they are left alone.
    if (!scenes::unloading()) showAll(objects);
}

COMPONENT(OffParticles, Component) {
    FIELDS(particles);
    OPERATIONS(OffThem);
}

COMPONENT(OffThis, Component) {
    FIELDS(time);
    OPERATIONS(Offf);
}

COMPONENT(Just_Off, Component) {
    FIELDS(Timer, Close);
    OPERATIONS(_chk);
}

// The inherited timer calls `_chk`, which is virtual, so it ends in this class's showing instead
// of the base's hiding.
COMPONENT(Just_On, Just_Off) {}

COMPONENT(OnRandomPanel, Component) {
    FIELDS(panels);
    OPERATIONS(FalseAll);
}

void OnRandomPanel::onEnable() {
    FalseAll();
    // The upper bound is exclusive: five panels draw 0 or 1, and a single panel draws 0.
    if (!panels.empty()) show(panels[rng::range(0, std::min(panels.count(), 2))]);
}

COMPONENT(MM_Rnd, Component) {
    FIELDS(val, M, Fc, Ft);
    OPERATIONS(Btn_Change_Now);
}

void MM_Rnd::onEnable() {
    val = rng::range(0, 3);
    Btn_Change_Now();
}

COMPONENT(tXt_Rndm, Component) {
    FIELDS(End, rndm, TxT, timer);
    OPERATIONS(T_Off);
}

void tXt_Rndm::onEnable() {
    rndm = 0;
    T_Off();
    if (End || TxT.empty()) return;
    rndm = rng::range(0, TxT.count());
    show(TxT[rndm]);
    rearm(timer, &tXt_Rndm::T_Off);
}

void tXt_Rndm::onDisable() {
    rndm = 0;
    // Hides the object itself too, so it has to be shown again before it can flash another word.
    hide(object());
    cancelAllCalls();
}

COMPONENT(sTc, Component) { FIELDS(Avaliabe); }

void sTc::onEnable() {
    sibling<ui::Image>()->setEnabled(Avaliabe);
    sibling<ui::Button>()->setEnabled(Avaliabe);
}

COMPONENT(MobileControlRignew, Component) { OPERATIONS(CheckEnableControlRig, EnableControlRig, Encounter); }

void MobileControlRignew::EnableControlRig(bool shown) {
    for (const Ref<Object>& control : object().children()) setShown(control, shown);
}

void MobileControlRignew::Encounter() {
    // Hiding comes first because a control that is already shown would otherwise see no change.
    EnableControlRig(false);
    EnableControlRig(true);
}

COMPONENT(inap_mm, Component) { FIELDS(Bg); }

void inap_mm::onEnable() {
    releaseCamera();
    show(Bg);
}

void inap_mm::releaseCamera() { settings::setInt(keys::kCameraFollowsPlayer, 0); }
