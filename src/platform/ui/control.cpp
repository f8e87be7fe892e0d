/*
 * Counts the fingers on a control, so that a hold begins with the first and ends with the last,
 * and has the router watch its keys while it is enabled.
 */
#include "platform/ui/control.h"

#include "platform/ui/routing/router.h"

COMPONENT(ui::Control, Component) {
    FIELDS(interactable, keys, directionKeys, followsHeldKey, showsKey);
    OPERATIONS(setInteractable, held);
}

namespace ui {

void Control::onPointerDown(const PointerEvent& event) {
    if (++fingers_ == 1) onHoldBegin(event);
}

void Control::onPointerUp(const PointerEvent& event) {
    if (fingers_ > 0 && --fingers_ == 0) onHoldEnd(event);
}

void Control::onEnable() { systemOf<Router>().watchKeysOf(*this); }

void Control::onDisable() { systemOf<Router>().forgetKeysOf(*this); }

}  // namespace ui
