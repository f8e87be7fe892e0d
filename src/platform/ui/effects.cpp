/*
 * Changes a style's scale, shift, turn and opacity by the real clock, multiplying or adding to
 * what is already there. `Entrance` counts from when it was last enabled and leaves the style
 * alone once done. `Pulse` reads the clock directly, so pulses of equal period move in step.
 */
#include "platform/ui/effects.h"

COMPONENT(ui::Entrance, Component) { FIELDS(kind, seconds, delay); }

COMPONENT(ui::Pulse, Component) { FIELDS(period, swell, bob, fade, spin); }

namespace ui {
namespace {

constexpr float kSlideDistance = 160;
constexpr float kPopFrom = 0.7f;
constexpr float kOvershoot = 1.7f;
constexpr float kFadeShare = 0.5f;  ///< Of a moving entrance, the part during which it also fades in.

/// Runs from 0 a little past 1 and settles.
float overshoot(float progress) {
    const float left = progress - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

}  // namespace

void Entrance::restyle(Style& style) const {
    const float elapsed = timing::realNow() - shownAt_ - delay;
    if (elapsed >= seconds) return;
    const float progress = math::inverseLerp(0, seconds, elapsed);
    // Starts at 1 and ends at 0, but dips below 0 on the way, so a pop briefly exceeds full size.
    const float left = 1 - overshoot(progress);
    style.tint.a *= kind == Kind::Fade ? progress : math::clamp01(progress / kFadeShare);
    if (kind == Kind::Pop) style.scale *= 1 - left * (1 - kPopFrom);
    // Zero for `Pop` and `Fade`, which therefore do not slide.
    const Vec2 side((kind == Kind::Right) - (kind == Kind::Left), (kind == Kind::Top) - (kind == Kind::Bottom));
    style.shift += side * left * kSlideDistance;
}

void Pulse::restyle(Style& style) const {
    const float now = timing::realNow();
    // Without a period the wave stays 0, while the spin goes on.
    const float wave = period > 0 ? 0.5f - 0.5f * std::cos(now / period * 2 * math::kPi) : 0;
    style.scale *= 1 + swell * wave;
    style.shift += bob * wave;
    style.tint.a *= 1 - fade * wave;
    style.turn += spin * now;
}

}  // namespace ui
