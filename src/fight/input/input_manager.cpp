/*
 * Polls the keys or the joypad once a frame and sends what it finds as action and direction
 * events, through the same senders that serve the on-screen controls. A frame first settles the
 * input type, then sends each control's press or release while adding the held ones into one
 * direction. That sum goes out only on a change or a double tap, and DodgeDir is worked out before
 * the direction event is raised.
 */
#include "fight/input/input_manager.h"

namespace {

constexpr float kSidewaysBand = 0.3f;
constexpr float kPadDeadZone = 0.2f;

bool isHeld(const InputControl& control) {
    return control.inputType == INPUTTYPE::JOYPAD ? input::padHeld(control.padButton) : input::keyHeld(control.key);
}

/// The joypad's left stick, with y up.
Vec2 padStick() {
    const Vec2 tilt{input::padAxis(0), -input::padAxis(1)};
    // The dead zone applies to the length, not to each axis: (0.1, 0.1) is about 0.14 long and
    // becomes zero, so a stick at rest does not keep changing the direction.
    return math::length(tilt) > kPadDeadZone ? tilt : Vec2();
}

}  // namespace

RECORD(InputControl) { FIELDS(Action, inputType, key, padButton); }

COMPONENT(InputManager, Component) {
    FIELDS(inputType, DodgeDir, CheckingDir, keyBoardControls, joypadControls, doubleTapSpeed, doubleTapTime);
    OPERATIONS(OnTouchScreenInputEvent, OnTouchScreenJoystickEvent, CheckDirection);
}

void InputManager::OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE state) {
    onInputEvent->raise(action, state);
    if (action == actions::kDefend) defendKeyDown = state == BUTTONSTATE::PRESS;
}

void InputManager::OnTouchScreenJoystickEvent(Vec2 direction) { sendDirection(direction, false); }

void InputManager::onFrame() {
    // JOYPAD is left as it is; the other two types are chosen anew in each frame.
    if (inputType != INPUTTYPE::JOYPAD) {
        inputType = input::keyboardInUse() ? INPUTTYPE::KEYBOARD : INPUTTYPE::TOUCHSCREEN;
    }
    if (inputType == INPUTTYPE::TOUCHSCREEN) return;
    const bool joypad = inputType == INPUTTYPE::JOYPAD;
    Vec2 direction = joypad ? padStick() : Vec2();
    bool doubleTap = false;
    for (const InputControl& control : joypad ? joypadControls : keyBoardControls) {
        const Vec2 way = actions::directionOf(control.Action);
        if (sendChange(control) && way.x != 0) doubleTap = true;
        if (isHeld(control)) direction += way;
    }
    if (direction == controlsDirection_ && !doubleTap) return;
    controlsDirection_ = direction;
    sendDirection(direction, doubleTap);
}

bool InputManager::sendChange(const InputControl& control) {
    const bool pad = control.inputType == INPUTTYPE::JOYPAD;
    // The release goes out before the press, so a control that did both within one frame ends up
    // pressed.
    if (pad ? input::padReleased(control.padButton) : input::keyReleased(control.key)) {
        OnTouchScreenInputEvent(control.Action, BUTTONSTATE::RELEASE);
    }
    if (!(pad ? input::padPressed(control.padButton) : input::keyPressed(control.key))) return false;
    OnTouchScreenInputEvent(control.Action, BUTTONSTATE::PRESS);
    // Must be worked out before the two fields below are overwritten. At 0.3 seconds, Right at 5.0
    // and again at 5.2 is a double tap; a Punch between them replaces lastInputAction and breaks
    // it.
    const bool again = control.Action == lastInputAction && timing::now() - lastInputTime < doubleTapSpeed;
    lastInputAction = control.Action;
    lastInputTime = timing::now();
    return again;
}

void InputManager::sendDirection(Vec2 direction, bool doubleTap) {
    CheckingDir = direction;
    CheckDirection();
    onDirectionInputEvent->raise(math::normalized(direction), doubleTap);
}

DodgeDirection InputManager::CheckDirection() {
    if (CheckingDir.x == 0) {
        DodgeDir = CheckingDir.y == 0 ? DodgeDirection::Backward : DodgeDirection::Down;
    } else if (std::abs(CheckingDir.y) < kSidewaysBand) {
        DodgeDir = DodgeDirection::Forward;
    } else {
        DodgeDir = CheckingDir.y > 0 ? DodgeDirection::Up : DodgeDirection::Down;
    }
    return DodgeDir;
}

COMPONENT(ActionListener, Component) {}

void ActionListener::hear(const std::string& action, BUTTONSTATE state) {
    if (state == BUTTONSTATE::PRESS) onAction(action);
}
