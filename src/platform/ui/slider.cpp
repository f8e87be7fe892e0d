/*
 * Keeps a value within its range and mirrors it in the fill and the handle. Drags, presses and
 * setRange all pass through setValue, which runs onChanged; loading and written fields are
 * corrected without it.
 */
#include "platform/ui/slider.h"

#include "platform/ui/image.h"
#include "platform/ui/rect.h"

COMPONENT(ui::Slider, ui::Control) {
    FIELDS(fillImage, handle, vertical, wholeNumbers, onChanged, min, max, value);
    OPERATIONS(setValue, fraction);
}

namespace ui {

void Slider::setValue(float newValue) {
    const float before = value;
    value = allowed(newValue);
    showValue();
    // Runs after the display is updated, and not for an equal value, so a handler may set the same
    // value again without looping.
    if (value != before) onChanged.run(value);
}

void Slider::setRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    setValue(value);
}

void Slider::onPointerDrag(const PointerEvent& event) {
    const Ref<Rect> track = (handle ? *handle->object().parent() : object()).getInParents<Rect>();
    const int axis = vertical ? 1 : 0;
    const float along = track->screenToLocal(event.position)[axis];
    // On a track of -100..100 with a range of 0..10, a pointer at 50 gives 7.5.
    setValue(math::lerp(min, max, math::inverseLerp(track->area().min[axis], track->area().max[axis], along)));
}

void Slider::onEnable() {
    Control::onEnable();
    showValue();
}

void Slider::onFieldWritten() {
    value = allowed(value);
    showValue();
}

float Slider::allowed(float wanted) const {
    // Clamping would let NaN through, and NaN differs even from itself.
    if (std::isnan(wanted)) return min;
    const float clamped = math::clamp(wanted, min, max);
    return wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::showValue() {
    if (fillImage) fillImage->setFillAmount(fraction());
    if (!handle) return;
    const Vec2 anchor = vertical ? Vec2(0.5f, fraction()) : Vec2(fraction(), 0.5f);
    handle->setAnchors(anchor, anchor);
}

}  // namespace ui
