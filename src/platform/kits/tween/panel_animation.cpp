/*
 * Scales a panel up from nothing whenever it is enabled and back down on `close`. One progress
 * value serves both directions, and each starts it again from 0.
 */
#include "platform/kits/tween/panel_animation.h"

#include "platform/kits/tween/ease.h"

COMPONENT(kits::PanelAnimation, Component) {
    FIELDS(openSeconds, closeSeconds, hideWhenClosed);
    OPERATIONS(open, close);
}

namespace kits {

void PanelAnimation::open() {
    closing_ = false;
    progress_ = 0;
    object().setLocalScale(math::kZero);
}

void PanelAnimation::close() {
    if (closing_) return;
    closing_ = true;
    progress_ = 0;
}

// Must read the scale before `open` sets it to zero.
void PanelAnimation::onCreate() { fullScale_ = object().localScale(); }

void PanelAnimation::onEnable() { open(); }

void PanelAnimation::onDisable() { object().setLocalScale(fullScale_); }

void PanelAnimation::onFrame() {
    if (progress_ >= 1) return;
    // The lower bound of one frame avoids dividing by zero: a duration of 0 finishes in a single
    // step.
    progress_ += timing::kFrame / std::max(closing_ ? closeSeconds : openSeconds, timing::kFrame);
    const float size = closing_ ? 1 - eased(Ease::InBack, progress_) : eased(Ease::OutBack, progress_);
    object().setLocalScale(fullScale_ * size);
    if (closing_ && hideWhenClosed && progress_ >= 1) hide(object());
}

}  // namespace kits
