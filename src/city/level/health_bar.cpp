/*
 * Ties the refillable health bar to the level controller: freezing and resuming move the forms
 * between layers, and a timed offer stops the controller's countdown until play resumes. These
 * hooks go through gpuim_new, which is not set until onStart.
 */
#include "city/level/health_bar.h"

#include "city/level/city_controller.h"

COMPONENT(GPUIMN_HealthSystem, RefillableHealth) {
    FIELDS(gpuim_new, Death, dnt);
    OPERATIONS(_S_Hp, ReSet, TimeR, AD_Timer, Btn_0p_Skip);
}

void GPUIMN_HealthSystem::onEnable() {
    RefillableHealth::onEnable();
    ReSet();
    startCounting();
}

void GPUIMN_HealthSystem::onStart() {
    gpuim_new = GamePlayUIManagernew::gpuim_new;
    _S_Hp();
}

void GPUIMN_HealthSystem::onFrame() {
    // With Death set, this is true on each frame that the bar stays empty, so EnableGameOverUI
    // must bear repeated calls.
    if (Death && Health->fillAmount() <= 0) gpuim_new->EnableGameOverUI();
}

// onEnable calls this before onStart has run, so it must not use gpuim_new.
void GPUIMN_HealthSystem::ReSet() {
    dnt = false;
    _Mini = _Max;
    Health->setFillAmount(1);
    refresh();
}

void GPUIMN_HealthSystem::_S_Hp() {
    Health_Down();
    Health_Down();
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

void GPUIMN_HealthSystem::openTimedPanel() {
    AD_Timer(false);
    RefillableHealth::openTimedPanel();
}

void GPUIMN_HealthSystem::Btn_0p_Skip() { gpuim_new->S_This(); }
