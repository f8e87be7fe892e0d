#pragma once

#include <string_view>

#include "platform/math/vector.h"

enum class BUTTONSTATE { PRESS = 0, RELEASE = 5, HOLD = 10 };

/// The names of the actions that the buttons send.
namespace actions {

inline constexpr auto kPunch = "Punch";
inline constexpr auto kKick = "Kick";
inline constexpr auto kSpecialKick = "KickCumbo";
inline constexpr auto kDodge = "Dodge";
inline constexpr auto kDefend = "Defend";
inline constexpr auto kJump = "Jump";
inline constexpr auto kRun = "Run";
inline constexpr auto kUp = "Up";
inline constexpr auto kDown = "Down";
inline constexpr auto kLeft = "Left";
inline constexpr auto kRight = "Right";
inline constexpr auto kSubmit = "Submit";  ///< Presses the selected menu button.

/// The way that an action points on the screen; zero for one that is no direction.
inline Vec2 directionOf(std::string_view action) {
    const auto axis = [&](const char* plus, const char* minus) { return (action == plus) - (action == minus); };
    return {axis(kRight, kLeft), axis(kUp, kDown)};
}

}  // namespace actions
