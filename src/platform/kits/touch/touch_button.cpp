/*
 * Derives one pushed state from `feeding`, `running()` and `held()` and feeds it to whichever
 * names are set. It is worked out afresh on enabling, disabling, holding, letting go and
 * `setFeeding`.
 */
#include "platform/kits/touch/touch_button.h"

COMPONENT(kits::TouchButton, ui::Button) {
    FIELDS(button, axis, axisValue, feeding);
    OPERATIONS(setFeeding);
}

namespace kits {

void TouchButton::setFeeding(bool on) {
    feeding = on;
    feed();
}

void TouchButton::onEnable() {
    Button::onEnable();
    feed();
}

void TouchButton::onDisable() {
    Button::onDisable();
    feed();
}

void TouchButton::onHoldBegin(const ui::PointerEvent& event) {
    // Comes first, so that whatever the base class sets off finds the names already fed.
    feed();
    Button::onHoldBegin(event);
}

void TouchButton::onHoldEnd(const ui::PointerEvent& event) {
    feed();
    Button::onHoldEnd(event);
}

void TouchButton::feed() {
    const bool pushed = feeding && running() && held();
    if (!button.empty()) input::feedButton(button, this, pushed);
    if (!axis.empty()) input::feedAxis(axis, this, pushed ? axisValue : 0);
}

}  // namespace kits
