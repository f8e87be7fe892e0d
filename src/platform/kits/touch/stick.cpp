/*
 * Turns a finger's position into a tilt and feeds it to two axes. Changes go through `setTilt`,
 * which keeps the stored tilt, the axes and the knob in step.
 */
#include "platform/kits/touch/stick.h"

COMPONENT(kits::Stick, ui::Control) {
    FIELDS(horizontalAxis, verticalAxis, knob, deadZone, feeding);
    OPERATIONS(setFeeding, tilt);
}

namespace kits {
namespace {

/// How far the knob goes, as a share of the way to the edge.
constexpr float kKnobTravel = 0.65f;

}  // namespace

void Stick::setFeeding(bool on) {
    feeding = on;
    setTilt(tilt_);
}

void Stick::onPointerDrag(const ui::PointerEvent& event) {
    const Ref<ui::Rect> rect = sibling<ui::Rect>();
    // Counted in half sizes from the middle: 30 units right in a width of 120 gives 0.5.
    const Vec2 lean = (rect->screenToLocal(event.position) - rect->area().center()) / (rect->area().size() * 0.5f);
    setTilt(math::length(lean) > deadZone ? math::clampLength(lean, 1) : Vec2());
}

void Stick::onEnable() {
    Control::onEnable();
    setTilt(tilt_);
}

void Stick::onDisable() {
    Control::onDisable();
    setTilt({});
}

void Stick::setTilt(Vec2 tilt) {
    tilt_ = tilt;
    // Only the axes drop to 0; the knob still shows the tilt.
    const Vec2 fed = feeding && running() ? tilt : Vec2();
    input::feedAxis(horizontalAxis, this, fed.x);
    input::feedAxis(verticalAxis, this, fed.y);
    if (knob) knob->setAnchoredPosition(tilt * sibling<ui::Rect>()->area().size() * 0.5f * kKnobTravel);
}

}  // namespace kits
