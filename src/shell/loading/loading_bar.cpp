/*
 * Fills a slider in steps of Speed and calls complete when it is full. The steps come from a
 * repeating call or from onFrame, as ticksByCall decides, and both go through CurrentValue.
 */
#include "shell/loading/loading_bar.h"

#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

constexpr float kTickPeriod = 0.001f;
constexpr float kFullAbove = 0.99f;

}  // namespace

COMPONENT(LoadingBar, Component) {
    FIELDS(slider, displayText, Speed, currentValue, check);
    OPERATIONS(CurrentValue, UpDate);
}

void LoadingBar::onEnable() {
    reset();
    if (ticksByCall()) UpDate();
}

void LoadingBar::onDisable() {
    cancelCalls(&LoadingBar::UpDate);
    // reset writes to the slider and the text, which may already be gone during unloading.
    if (!scenes::unloading()) reset();
}

void LoadingBar::onFrame() {
    if (!ticksByCall()) CurrentValue(currentValue + Speed);
}

void LoadingBar::UpDate() {
    // Armed first, so that a bar that hides itself on this tick cancels the next.
    rearm(kTickPeriod, &LoadingBar::UpDate);
    CurrentValue(currentValue + Speed);
}

void LoadingBar::reset() {
    check = false;
    CurrentValue(0);
}

void LoadingBar::CurrentValue(float value) {
    currentValue = value;
    slider->setValue(fraction());
    const float filled = slider->currentValue();
    const bool full = filled > kFullAbove;
    displayText->setText(full ? " Done " : text::percent(filled));
    onAdvanced(filled);
    // Later steps still reach this point, so check limits complete to one call per reset.
    if (!full || check) return;
    check = true;
    slider->setValue(1);
    complete();
}
