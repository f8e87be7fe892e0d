/*
 * Turns the holds and clicks that Control reports into bindings, a sound and a sinking look.
 * onHoldEnd notes the time of release, from which restyle works out how far the button has risen.
 */
#include "platform/ui/button.h"

#include "platform/audio/source.h"

COMPONENT(ui::Button, ui::Control) {
    FIELDS(onClick, onPress, onRelease, sound, animates);
    OPERATIONS(click);
}

namespace ui {
namespace {

constexpr float kRiseSeconds = 0.12f;
constexpr float kPressedScale = 0.93f;
constexpr Color kPressedTint{0.8f, 0.8f, 0.84f, 1};
constexpr Color kInertTint{0.78f, 0.8f, 0.86f, 1};
constexpr float kInertGrey = 0.75f;

}  // namespace

void Button::click() {
    if (!running() || !interactable) return;
    if (sound && !*silent) audio::playOnce(sound);
    onClick.run();
}

void Button::restyle(Style& style) const {
    if (!animates) return;
    // Depth is 1 while held and falls to 0 in 0.12 s: 0.03 s after the release it is 0.75, which
    // gives a scale of 0.9475.
    const float depth = held() ? 1 : 1 - math::clamp01((timing::realNow() - releasedAt_) / kRiseSeconds);
    style.scale *= math::lerp(1, kPressedScale, depth);
    style.tint = style.tint * (interactable ? math::lerp(colors::kWhite, kPressedTint, depth) : kInertTint);
    if (!interactable) style.grey = kInertGrey;
}

void Button::onHoldBegin(const PointerEvent& /*event*/) { onPress.run(); }

void Button::onHoldEnd(const PointerEvent& /*event*/) {
    releasedAt_ = timing::realNow();
    onRelease.run();
}

}  // namespace ui
