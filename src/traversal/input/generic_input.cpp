/*
 * Answers whether a button is held, pressed or released, whichever device is in use. Each query
 * picks the name for the current device, checks that it can be read, then goes to the key, button
 * or axis calls of the platform. Axes used as buttons, double presses and timed holds keep their
 * state in the record between calls, so a query can change what the next one returns.
 */
#include "traversal/input/generic_input.h"

RECORD(GenericInput) {
    FIELDS(useInput, keyboard, keyboardAxis, joystick, joystickAxis, mobile, mobileAxis);
    FIELDS(joystickAxisInvert, keyboardAxisInvert, mobileAxisInvert);
}

namespace {

constexpr float kAxisThreshold = 0.5f;
constexpr float kHoldLapse = 0.1f;

// Returns a reference to one of its arguments, so hand in members, not temporaries.
template <class T>
const T& forDevice(const T& keyboard, const T& joystick, const T& mobile) {
    const InputDevice_KRV device = GenericInput::inputDevice();
    if (device == InputDevice_KRV::MouseKeyboard) return keyboard;
    return device == InputDevice_KRV::Joystick ? joystick : mobile;
}

}  // namespace

InputDevice_KRV GenericInput::inputDevice() { return vInput_KRV::instance()->inputDevice(); }

const std::string& GenericInput::buttonName() const { return forDevice(keyboard, joystick, mobile); }

bool GenericInput::isAxis() const { return forDevice(keyboardAxis, joystickAxis, mobileAxis); }

bool GenericInput::isAxisInvert() const { return forDevice(keyboardAxisInvert, joystickAxisInvert, mobileAxisInvert); }

input::Key GenericInput::key() const {
    try {
        return valueAs<input::Key>(toValue(buttonName()));
    } catch (const std::exception&) {
        return input::Key::None;
    }
}

bool GenericInput::isKey() {
    // Once the flag is set, the short circuit also spares `key()` its failing conversion on later
    // reads.
    if (!isKalvoInput && key() == input::Key::None) isKalvoInput = true;
    return !isKalvoInput;
}

bool GenericInput::IsButtonAvailable() {
    if (!useInput) return false;
    if (isKey() || input::isKnown(buttonName())) return true;
    logging::warning(" Failure to try access button :{}\nNo control has that name.", buttonName());
    return false;
}

// The empty name is tested first: a device without a name then reads as not pressed, with no
// warning logged and no change to `isKalvoInput`.
bool GenericInput::isReadable() { return !buttonName().empty() && IsButtonAvailable(); }

bool GenericInput::readsKey() { return inputDevice() == InputDevice_KRV::MouseKeyboard && isKey(); }

bool GenericInput::GetButton() {
    if (!isReadable()) return false;
    if (isAxis()) return GetAxisButton(kAxisThreshold);
    return readsKey() ? input::keyHeld(key()) : input::buttonHeld(buttonName());
}

bool GenericInput::GetButtonDown() {
    if (!isReadable()) return false;
    if (isAxis()) return GetAxisButtonDown(kAxisThreshold);
    return readsKey() ? input::keyPressed(key()) : input::buttonPressed(buttonName());
}

bool GenericInput::GetButtonUp() {
    if (!isReadable()) return false;
    if (isAxis()) return GetAxisButtonUp();
    return readsKey() ? input::keyReleased(key()) : input::buttonReleased(buttonName());
}

// A key has no axis value and reads as 0.
float GenericInput::GetAxisRaw() { return isReadable() && !isKey() ? input::axis(buttonName()) : 0; }

bool GenericInput::GetAxisButton(float threshold) {
    // An inverted axis is held on its negative side: 0.5 becomes -0.5, so -0.7 counts and 0.7 does
    // not.
    if (isAxisInvert()) threshold = -threshold;
    if (threshold == 0) return false;
    return threshold > 0 ? GetAxisRaw() >= threshold : GetAxisRaw() <= threshold;
}

bool GenericInput::GetAxisButtonDown(float threshold) {
    if (isAxisInUse) {
        isAxisInUse = GetAxisRaw() != 0;
        return false;
    }
    isAxisInUse = GetAxisButton(threshold);
    return isAxisInUse;
}

bool GenericInput::GetAxisButtonUp() {
    const bool wasInUse = std::exchange(isAxisInUse, GetAxisRaw() != 0);
    return wasInUse && !isAxisInUse;
}

// With a window of 0.3, presses at 1.0 and 1.2 succeed at the second. When asked every frame, the
// first press is forgotten at 1.3, so one at 1.5 counts as a new first.
bool GenericInput::GetDoubleButtonDown(float window) {
    if (!isReadable()) return false;
    const bool pressed = GetButtonDown();
    if (multTapCounter == 0) {
        if (pressed) {
            multTapTimer = timing::now();
            multTapCounter = 1;
        }
        return false;
    }
    const bool inTime = timing::now() < multTapTimer + window;
    if (pressed || !inTime) {
        multTapTimer = 0;
        multTapCounter = 0;
    }
    return pressed && inTime;
}

GenericInput::Hold GenericInput::GetButtonTimer(float seconds, bool restartOnPress) {
    const float now = timing::now();
    // `GetButtonDown` stands first so that the state of an axis is kept up to date during a hold
    // too.
    if (GetButtonDown() && (restartOnPress || !inButtomTimer)) {
        timeButtonWasPressed = now;
        lastTimeTheButtonWasPressed = now + kHoldLapse;
        inButtomTimer = true;
    }
    if (!inButtomTimer) return {};

    Hold hold;
    // Two seconds asked, pressed at 10 and now 10.5: 1.5 remain and progress is 0.25. A length of
    // 0 counts as full progress, which avoids the division.
    hold.remaining = timeButtonWasPressed + seconds - now;
    hold.progress = seconds > 0 ? 1 - hold.remaining / seconds : 1;
    // The old deadline is tested before it is moved on below; the other way round, a gap of over
    // 0.1 seconds between calls would go unnoticed.
    hold.released = !GetButton() || now > lastTimeTheButtonWasPressed;
    hold.done = !hold.released && hold.remaining <= 0;
    lastTimeTheButtonWasPressed = now + kHoldLapse;
    // Both endings stop the timer, so `done` or `released` is reported once and later calls return
    // an empty `Hold` until the next press.
    inButtomTimer = !hold.released && !hold.done;
    return hold;
}
