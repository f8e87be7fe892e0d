/*
 * Runs three screen effects as routines that move on once per frame: an image that fades out, a
 * text that blinks, and a group of objects that flickers until it is hidden. Both blinking effects
 * take their on and off phases from the clock through `blinksOn`.
 */
#include "fight/screens/fades.h"

#include "fight/fighters/easing.h"

namespace {

// On for half of each sine wave: a rate of 30 gives 30 / 6.28, or about 4.8 blinks a second.
bool blinksOn(float rate) { return std::sin(timing::now() * rate) > 0; }

}  // namespace

COMPONENT(UISpriteFade, Component) { FIELDS(Delay, fadeTime, destroyAtFadeEnd, image); }

Routine UISpriteFade::fade() {
    co_await until::seconds(Delay);
    image = sibling<ui::Image>();
    for (float alpha = 1; alpha > 0; alpha -= timing::delta() / fadeTime) {
        image->color = colors::kWhite.withAlpha(alpha);
        co_await until::nextFrame();
    }
    // The loop ends before drawing zero, so the last trace is cleared here.
    image->color = colors::kWhite.withAlpha(0);
    if (destroyAtFadeEnd) destroy(object());
}

COMPONENT(ButtonFlicker, Component) {
    FIELDS(buttonText, flickerDuration, flickerSpeed);
    OPERATIONS(StartButtonFlicker);
}

void ButtonFlicker::onDisable() {
    // Being disabled in mid-blink could leave the text hidden.
    if (buttonText) buttonText->setEnabled(true);
}

Routine ButtonFlicker::flicker() {
    const float end = timing::now() + flickerDuration;
    while (timing::now() < end) {
        buttonText->setEnabled(blinksOn(flickerSpeed));
        co_await until::nextFrame();
    }
    buttonText->setEnabled(true);
}

COMPONENT(FlickerEffect, Component) {
    FIELDS(pauzeBeforeStart, Duration, flickerSpeedStart, flickerSpeedEnd, GFX, DestroyOnFinish);
}

Routine FlickerEffect::flicker() {
    co_await until::seconds(pauzeBeforeStart);
    for (float t = 0; t < 1; t += timing::delta() / Duration) {
        const bool on = blinksOn(MathUtilities::Coserp(flickerSpeedStart, flickerSpeedEnd, t));
        for (const Ref<Object>& part : GFX) setShown(part, on);
        co_await until::nextFrame();
    }
    hideAll(GFX);
    if (DestroyOnFinish) destroy(object());
}
