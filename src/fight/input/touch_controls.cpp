/*
 * Turns pointer events on the on-screen stick and buttons into calls to the InputManager. A press
 * or drag moves the knob and reports it at once, and the frame update repeats the report while the
 * stick is held. After the release the same update draws the knob back and reports zero until it
 * is at rest.
 */
#include "fight/input/touch_controls.h"

#include <limits>

#include "fight/input/input_manager.h"

namespace {

/// Canvas units from an axis within which a finger counts as on it, whatever the rounding of its pixel.
constexpr float kAxisSnap = 0.01f;

}  // namespace

COMPONENT(UIJoystick, Component) {
    FIELDS(handle, radius, NotMovigArea, autoReturnSpeed, returnToStartPos, parentRect, inputmanager, Parent);
    OPERATIONS(Coordinates);
}

void UIJoystick::onEnable() {
    // A knob that was left off the centre glides back once the stick is enabled again.
    returnToStartPos = true;
    if (handle->object().parent() != Parent) handle->object().setParent(Parent);
}

void UIJoystick::onFrame() {
    // Looked up here because the manager sets its instance in its own onCreate, which may come
    // later; until then send() drops its reports.
    if (!inputmanager) inputmanager = InputManager::instance;
    const Vec2 knob = handle->anchoredPosition();
    if (held_) {
        send(knob);
    } else if (returnToStartPos) {
        // The last step also reports, as a knob can be let go at the very centre.
        returnToStartPos = math::length(knob) > std::numeric_limits<float>::denorm_min();
        // Each frame removes a share of the remaining distance: at speed 8 and 0.02 seconds that
        // is 16%, so 40 becomes 33.6.
        handle->setAnchoredPosition(knob - knob * autoReturnSpeed * timing::delta());
        send({});
    }
}

void UIJoystick::onPointerDown(const ui::PointerEvent& event) {
    returnToStartPos = false;
    held_ = true;
    // The press counts as a first drag, so the knob jumps to the finger without waiting for a
    // move.
    onPointerDrag(event);
}

void UIJoystick::onPointerDrag(const ui::PointerEvent& event) {
    Vec2 place = parentRect->screenToLocal(event.position) - parentRect->area().center();
    if (std::abs(place.x) < kAxisSnap) place.x = 0;
    if (std::abs(place.y) < kAxisSnap) place.y = 0;
    // Clamping the length keeps the angle: with radius 40, a finger at (60, 80) puts the knob at
    // (24, 32).
    handle->setAnchoredPosition(math::clampLength(place, radius));
    send(handle->anchoredPosition());
}

void UIJoystick::onPointerUp(const ui::PointerEvent& /*event*/) {
    held_ = false;
    returnToStartPos = true;
    send({});
}

void UIJoystick::send(Vec2 direction) const {
    if (inputmanager) inputmanager->OnTouchScreenJoystickEvent(direction);
}

COMPONENT(UIButtonVq, Component) { FIELDS(actionDown, actionUp, inputmanager); }

void UIButtonVq::onFrame() {
    if (!inputmanager) inputmanager = InputManager::instance;
}

void UIButtonVq::onPointerDown(const ui::PointerEvent& /*event*/) {
    // An empty action name sends nothing, so a button can act on the press alone or on the release
    // alone.
    if (inputmanager && !actionDown.empty()) inputmanager->OnTouchScreenInputEvent(actionDown, BUTTONSTATE::PRESS);
}

void UIButtonVq::onPointerUp(const ui::PointerEvent& /*event*/) {
    if (inputmanager && !actionUp.empty()) inputmanager->OnTouchScreenInputEvent(actionUp, BUTTONSTATE::RELEASE);
}
