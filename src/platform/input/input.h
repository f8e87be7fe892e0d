#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

/// What the player does, as one frame sees it. Each press and release is seen by exactly one frame; inside a physics
/// step, by exactly one step. Positions are screen pixels with y up.
namespace input {

// clang-format off
/// Content and scripts write these by name. Escape is also a phone's back key.
enum class Key {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, LeftAlt,
    Up, Down, Left, Right, PageUp, PageDown,
};
// clang-format on

bool keyHeld(Key key);
bool keyPressed(Key key);
bool keyReleased(Key key);
bool anyKeyHeld();
/// What was typed this frame, as UTF-8.
const std::string& typedText();
/// True from a key press until the next touch of the screen.
bool keyboardInUse();

/// A finger on the screen, or the mouse while its button is down.
struct Pointer {
    enum class Phase { Pressed, Held, Released };

    int id = 0;
    Phase phase = Phase::Pressed;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    bool isMouse = false;
};

/// In the order in which they came down. A pointer is `Pressed` for one frame and `Released` in a later one.
const std::vector<Pointer>& pointers();
/// The fingers among `pointers()`.
int touchCount();

// The first pointer, raw: also over the interface and at time scale 0.
bool pointerPressed();
bool pointerHeld();
bool pointerReleased();
/// Its place, or where the mouse or the last finger was.
Vec2 pointerPosition();
Vec2 pointerDelta();
/// Notches that the mouse wheel turned this frame, positive away from the player.
float wheel();

inline constexpr int kPadButtons = 20;
inline constexpr int kPadAxes = 8;
bool padHeld(int button);
bool padPressed(int button);
bool padReleased(int button);
float padAxis(int axis);

// Named axes and buttons, which on-screen controls feed. An unknown name reads as 0 or false.

float axis(std::string_view name);
bool buttonHeld(std::string_view name);
bool buttonPressed(std::string_view name);
bool buttonReleased(std::string_view name);
/// Whether any control has ever fed or declared the name.
bool isKnown(std::string_view name);

/// Sets one control's share of an axis; the axis is the sum of the shares. A control sets 0 when it lets go.
void feedAxis(std::string_view name, const void* control, float value);
/// Sets one control's hold on a button; the button is held while any control holds it.
void feedButton(std::string_view name, const void* control, bool held);

}  // namespace input
