#pragma once

#include "fight/fighters/event.h"
#include "fight/input/buttons.h"
#include "platform/input/input.h"

enum class INPUTTYPE { KEYBOARD = 0, JOYPAD = 5, TOUCHSCREEN = 10 };
enum class DodgeDirection { Forward, Backward, Up, Down };

/// A key or a joypad button that stands for an action.
struct InputControl {
    std::string Action;
    INPUTTYPE inputType = INPUTTYPE::KEYBOARD;
    input::Key key = input::Key::None;
    int padButton = 0;  ///< In place of `key`, for a joypad.

    DESCRIBED_DATA(InputControl);
};

/// Turns the on-screen stick and buttons into the events that heroes and screens listen to.
class InputManager : public Component {
public:
    static inline Ref<InputManager> instance;
    static inline ClassWide<fight::Event<const std::string&, BUTTONSTATE>> onInputEvent;
    /// Gives a direction of length 1 or 0, and whether it was tapped twice.
    static inline ClassWide<fight::Event<Vec2, bool>> onDirectionInputEvent;
    static inline ClassWide<bool> defendKeyDown;

    /// Its start sets touch. From then on it is the keyboard while one is in use, and touch again after a touch; keys
    /// press the on-screen controls in either case, and under the keyboard `keyBoardControls` are read as well.
    INPUTTYPE inputType = INPUTTYPE::KEYBOARD;
    DodgeDirection DodgeDir = DodgeDirection::Forward;
    Vec2 CheckingDir;  ///< The last vector of the stick, as it came.

    // Used under the other two input types.
    List<InputControl> keyBoardControls;
    List<InputControl> joypadControls;
    float doubleTapSpeed = 0.3f;  ///< Seconds within which a second press is a double tap.
    float doubleTapTime = 0;      ///< Has no effect.
    float lastInputTime = 0;
    std::string lastInputAction;

    void OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE state);
    void OnTouchScreenJoystickEvent(Vec2 direction);
    /// Works out `DodgeDir`.
    DodgeDirection CheckDirection();

private:
    void onCreate() override { instance = this; }
    void onStart() override { inputType = INPUTTYPE::TOUCHSCREEN; }
    void onFrame() override;
    /// Sends the control's press or release, and tells whether it was tapped twice.
    bool sendChange(const InputControl& control);
    void sendDirection(Vec2 direction, bool doubleTap);

    /// What the controls' keys or pad last pointed at. It is sent only when it changes, so that keys held still do
    /// not outweigh the on-screen stick, which the same keys and a finger also move.
    Vec2 controlsDirection_;

    DESCRIBED(InputManager);
};

/// A screen that hears the pressed actions while it is enabled.
class ActionListener : public Component {
protected:
    void onEnable() override { InputManager::onInputEvent->add(*this, &ActionListener::hear); }
    void onDisable() override { InputManager::onInputEvent->remove(*this); }
    virtual void onAction(const std::string& /*action*/) {}

private:
    void hear(const std::string& action, BUTTONSTATE state);

    DESCRIBED(ActionListener);
};
