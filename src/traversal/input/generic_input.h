#pragma once

#include <string>

#include "platform/input/input.h"
#include "traversal/input/input_type.h"

/// One button or axis with a name for each kind of input; it is read by the name of the kind in use.
struct GenericInput {
    /// How far a hold has come.
    struct Hold {
        bool done = false;
        float remaining = 0;  ///< Seconds.
        float progress = 0;
        bool released = false;  ///< It ended early.
    };

    bool useInput = true;
    bool isAxisInUse = false;   ///< An axis used as a button is past its threshold.
    bool isKalvoInput = false;  ///< A name once turned out not to be a key's, so none is taken for one again.
    std::string keyboard;
    bool keyboardAxis = false;
    std::string joystick;
    bool joystickAxis = false;
    std::string mobile;
    bool mobileAxis = false;
    bool joystickAxisInvert = false;
    bool keyboardAxisInvert = false;
    bool mobileAxisInvert = false;
    float timeButtonWasPressed = 0;
    float lastTimeTheButtonWasPressed = 0;  ///< A hold that is not asked about by then has lapsed.
    bool inButtomTimer = false;
    float multTapTimer = 0;
    int multTapCounter = 0;

    const std::string& buttonName() const;
    static InputDevice_KRV inputDevice();
    bool isAxis() const;
    bool isAxisInvert() const;
    bool isKey();
    input::Key key() const;
    bool IsButtonAvailable();

    bool GetButton();
    bool GetButtonDown();
    bool GetButtonUp();
    float GetAxis() { return GetAxisRaw(); }
    float GetAxisRaw();
    bool GetAxisButton(float threshold);
    bool GetAxisButtonDown(float threshold);
    bool GetAxisButtonUp();
    /// A second press within `window` seconds of the first.
    bool GetDoubleButtonDown(float window);
    /// Ask every frame. With `restartOnPress` each press starts the hold afresh.
    Hold GetButtonTimer(float seconds, bool restartOnPress = false);

private:
    bool isReadable();
    bool readsKey();
    DESCRIBED_DATA(GenericInput);
};
