/*
 * Plays one value back and forth through a phase that each frame moves by its share of the
 * duration. The play methods only set the direction and enable the component, while `onFrame` does
 * the moving.
 */
#include "platform/kits/tween/tween_component.h"

#include <glm/common.hpp>

COMPONENT(kits::Tween, Component) {
    FIELDS(property, from, to, duration, delay, ease, style, realTime, onFinished);
    OPERATIONS(playForward, playReverse, rewind);
}

namespace kits {

void Tween::playForward() {
    reversed_ = false;
    setEnabled(true);
}

void Tween::playReverse() {
    if (!begun_) phase_ = 1;
    reversed_ = true;
    setEnabled(true);
}

void Tween::rewind() {
    phase_ = 0;
    waited_ = 0;
    reversed_ = false;
    apply();
}

void Tween::onFrame() {
    const float elapsed = realTime ? timing::kFrame : timing::delta();
    if (waited_ < delay) {
        waited_ += elapsed;
        // The frame that completes the delay does not move the object yet.
        return;
    }
    begun_ = true;
    const float step = duration > 0 ? elapsed / duration : 1;
    phase_ += reversed_ ? -step : step;
    // Clamping gives exactly 0 or 1 at the ends, which the comparison below relies on. A ping-pong
    // wraps at 2 instead.
    phase_ = style == Style::Once ? math::clamp01(phase_) : math::repeat(phase_, style == Style::Loop ? 1 : 2);
    apply();

    if (style == Style::Once && phase_ == (reversed_ ? 0 : 1)) {
        // Disabled before the listeners run, so one of them can start it again.
        setEnabled(false);
        onFinished.run();
    }
}

void Tween::apply() const {
    // On the way back a phase of 1.3 is read as 0.7.
    const Vec3 value = glm::mix(from, to, eased(ease, phase_ > 1 ? 2 - phase_ : phase_));
    switch (property) {
        case Property::Position:
            object().setLocalPosition(value);
            break;
        case Property::Rotation:
            object().setLocalEulerAngles(value);
            break;
        case Property::Scale:
            object().setLocalScale(value);
            break;
    }
}

}  // namespace kits
