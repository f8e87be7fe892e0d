#pragma once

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

}  // namespace actions
