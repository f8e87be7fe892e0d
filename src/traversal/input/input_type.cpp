/*
 * Watches the pad, touches and the pointer late in each frame and switches the current kind of
 * input when another one shows activity. Each switch goes through `setInputDevice`, which stores
 * the kind and then runs the listeners. Readers reach the one shared component through
 * `instance()`.
 */
#include "traversal/input/input_type.h"

#include <array>

#include "platform/input/input.h"
#include "platform/ui/pointer.h"

COMPONENT(vInput_KRV, Component) {
    FIELDS(onChangeInputType, _inputType);
    OPERATIONS(OnChangeInput);
}

namespace {

/// The names under which on-screen controls can stand in for the pad's axes.
constexpr std::array<const char*, input::kPadAxes> kPadAxisNames{
    "LeftAnalogHorizontal", "LeftAnalogVertical", "RightAnalogHorizontal", "RightAnalogVertical", "LT", "RT",
    "D-Pad Horizontal",     "D-Pad Vertical"};

}  // namespace

Ref<vInput_KRV> vInput_KRV::instance() {
    if (!_instance) _instance = scenes::findFirst<vInput_KRV>();
    if (!_instance) _instance = Object::create("vInputType")->add<vInput_KRV>();
    return _instance;
}

void vInput_KRV::setInputDevice(InputDevice_KRV device) {
    // Stored first, so listeners that ask `inputDevice()` already get the new kind.
    _inputType = device;
    OnChangeInput();
}

void vInput_KRV::OnChangeInput() { onChangeInputType.run(toValue(_inputType)); }

void vInput_KRV::onLateFrame() {
    // Comparing with the current kind first keeps the listeners from running again in every frame
    // of the same input.
    if (_inputType != InputDevice_KRV::Joystick && isJoystickInput()) {
        setInputDevice(InputDevice_KRV::Joystick);
    } else if (_inputType != InputDevice_KRV::Mobile && isMobileInput()) {
        setInputDevice(InputDevice_KRV::Mobile);
    }
}

bool vInput_KRV::isJoystickInput() {
    for (int button = 0; button < input::kPadButtons; ++button) {
        if (input::padHeld(button)) return true;
    }
    for (int axis = 0; axis < input::kPadAxes; ++axis) {
        // There is no dead zone: any value other than 0 counts.
        if (input::padAxis(axis) != 0 || input::axis(kPadAxisNames[axis]) != 0) return true;
    }
    return false;
}

bool vInput_KRV::isMobileInput() { return input::touchCount() > 0 || ui::isPointerOverInterface(); }
