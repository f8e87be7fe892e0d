#pragma once

#include <string>

/// The puzzle's settings keys and constants.
namespace Identifiers {

inline constexpr int HINT_REWARD = 2;
inline constexpr const char* PLAYER_PREF_HINTS = "Hints";
inline constexpr int PLAYER_PREF_DEFAULT_HINTS_COUNT = 10;
inline constexpr const char* PLAYER_PREFS_SOUND = "SoundSettings";
std::string PRIVACY_POLICY_LINK();

}  // namespace Identifiers
