#pragma once

#include "platform/core/component.h"

enum class InputDevice_KRV { MouseKeyboard, Joystick, Mobile };

/// Listeners that are run with the new kind of input.
using OnChangeInputType_KRV = Bindings;

/// The kind of input in use. It follows what the player touches, but never goes back to the keyboard.
class vInput_KRV : public Component {
public:
    /// Makes the object "vInputType" when the scene has none.
    static Ref<vInput_KRV> instance();

    OnChangeInputType_KRV onChangeInputType;

    InputDevice_KRV inputDevice() const { return _inputType; }
    void setInputDevice(InputDevice_KRV device);
    void OnChangeInput();
    static bool isJoystickInput();
    static bool isMobileInput();
    static bool isMouseKeyboard() { return false; }

private:
    void onLateFrame() override;

    static inline Ref<vInput_KRV> _instance;
    InputDevice_KRV _inputType = InputDevice_KRV::MouseKeyboard;
    DESCRIBED(vInput_KRV);
};
