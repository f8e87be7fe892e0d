/*
 * Moves the game through its opening scenes: a fixed delay, a set delay or a filled slider ends in
 * a scene load, and a text mirrors a slider as a percentage.
 */
#include "shell/launch/start_up_bar.h"

#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

constexpr float kBootSeconds = 0.69f;
constexpr float kFillPerSecond = 0.25f;
constexpr float kLoadsAt = 0.9f;

}  // namespace

COMPONENT(StartUp_Net, Component) { OPERATIONS(_Next); }

void StartUp_Net::onEnable() { callAfter(kBootSeconds, &StartUp_Net::_Next); }

void StartUp_Net::onFrame() { timing::setScale(1); }

void StartUp_Net::_Next() { scenes::load("A"); }

COMPONENT(Start_UP, Component) {
    FIELDS(Next_Scene, timeR);
    OPERATIONS(_Next);
}

void Start_UP::onEnable() { callAfter(timeR, &Start_UP::_Next); }

void Start_UP::_Next() { scenes::load(Next_Scene); }

COMPONENT(LoadNew, Component) { FIELDS(Next_Scene, slider); }

void LoadNew::onEnable() {
    slider->setValue(0);
    timing::setScale(1);
}

void LoadNew::onFrame() {
    // Adds 0.25 per second of frame time, so the 0.9 threshold takes 0.9 / 0.25 = 3.6 s at any
    // frame rate.
    slider->setValue(slider->currentValue() + kFillPerSecond * timing::delta());
    if (slider->currentValue() < kLoadsAt) return;
    scenes::load(Next_Scene);
    logging::info("Scene Loding Call");
}

COMPONENT(slider_Bar, Component) { FIELDS(slider); }

void slider_Bar::onPhysicsStep() { sibling<ui::Text>()->setText(text::percent(slider->currentValue())); }
