/*
 * Drives small on-screen aids: a pulsing hand, a help panel that slides off, a strip of icons for
 * pressed actions and a frame rate display. The hand works from `onFrame` with a counter that runs
 * from 1 to 0 per pulse, while the panel's slide and the frame rate use routines. The help and
 * frame rate objects destroy themselves when they are not wanted.
 */
#include "fight/screens/hints.h"

#include "fight/fighters/easing.h"
#include "fight/level/game_settings.h"
#include "fight/sound/audio_player.h"
#include "platform/core/pacing.h"
#include "platform/ui/rect.h"

COMPONENT(HandPointer, Component) {
    FIELDS(sprite, _Text, alphaCurve, speed, delayBeforeStart, sfx, HandActive, startTime);
    OPERATIONS(ActivateHandPointer, DeActivateHandPointer);
}

void HandPointer::ActivateHandPointer() {
    HandActive = true;
    startTime = timing::now() + delayBeforeStart;
}

void HandPointer::onFrame() {
    // `HandActive` is read only between pulses, so switching the hand off lets the running pulse
    // finish.
    if (left_ <= 0) {
        if (!HandActive || timing::now() <= startTime) return;
        left_ = 1;
        GlobalAudioPlayer::PlaySFX(sfx);
    }
    left_ -= timing::delta() * speed;
    // The curve is read forwards: with 0.8 of the pulse left, it is sampled at 0.2.
    sprite->color.a = alphaCurve.at(1 - left_);
    setVisible(left_ > 0);
}

void HandPointer::setVisible(bool visible) const {
    sprite->setEnabled(visible);
    _Text->setEnabled(visible);
}

COMPONENT(UIHelpText, Component) { FIELDS(MenuDisplayTime, LerpTime, SlideOffset, DestroyOnFinish, inputmanager); }

void UIHelpText::onFrame() {
    if (inputmanager && inputmanager->inputType != INPUTTYPE::KEYBOARD) destroy(object());
}

Routine UIHelpText::slideOut() {
    co_await until::seconds(MenuDisplayTime);
    const Ref<ui::Rect> rect = sibling<ui::Rect>();
    const Vec2 start = rect->anchoredPosition();
    for (float t = 0; t < 1; t += timing::delta() / LerpTime) {
        rect->setAnchoredPosition(start + SlideOffset * MathUtilities::CoSinLerp(0, 1, t));
        co_await until::nextFrame();
    }
    // Frame steps can pass 1 without landing on it, so the final place is set exactly.
    rect->setAnchoredPosition(start + SlideOffset);
    if (DestroyOnFinish) destroy(object());
}

COMPONENT(UIInputList, ActionListener) { FIELDS(maxIconCount); }

void UIInputList::onAction(const std::string& action) {
    const Ref<Object> icon = scenes::loadTemplate("Icons/Icon" + action);
    if (!icon) return;
    spawn(icon, object())->setSiblingIndex(0);
    // New icons go in first, so those past the limit are the oldest.
    for (int i = maxIconCount; i < object().childCount(); ++i) destroy(object().child(i));
}

COMPONENT(FPSCounter, Component) { FIELDS(frequency); }

void FPSCounter::onStart() {
    const Ref<GameSettings> chosen = GameSettings::load();
    if (!chosen || !chosen->showFPSCounter) return destroy(object());
    const Ref<ui::Text> label = sibling<ui::Text>();
    label->setEnabled(true);
    startRoutine(measure(label));
}

Routine FPSCounter::measure(Ref<ui::Text> label) const {
    while (true) {
        const pacing::Tally before = pacing::tally();
        co_await until::seconds(frequency);
        const pacing::Tally after = pacing::tally();
        // With no time counted between the tallies there is nothing to divide by; otherwise 30
        // pictures in 0.5 seconds give 60.
        if (after.seconds <= before.seconds) continue;
        const double rate = static_cast<double>(after.pictures - before.pictures) / (after.seconds - before.seconds);
        label->setText("FPS:" + text::fixed(static_cast<float>(rate)));
    }
}
