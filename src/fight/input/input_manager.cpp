#include "fight/input/input_manager.h"

namespace {

constexpr float kSidewaysBand = 0.3f;

}  // namespace

RECORD(InputControl) { FIELDS(Action, inputType, key); }

COMPONENT(InputManager, Component) {
    FIELDS(inputType, DodgeDir, CheckingDir, keyBoardControls, joypadControls, doubleTapSpeed, doubleTapTime);
    OPERATIONS(OnTouchScreenInputEvent, OnTouchScreenJoystickEvent, CheckDirection);
}

void InputManager::OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE state) {
    onInputEvent->raise(action, state);
    if (action == actions::kDefend) defendKeyDown = state == BUTTONSTATE::PRESS;
}

void InputManager::OnTouchScreenJoystickEvent(Vec2 direction) {
    CheckingDir = direction;
    CheckDirection();
    onDirectionInputEvent->raise(math::normalized(direction), false);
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
