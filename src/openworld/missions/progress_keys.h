#pragma once

#include <algorithm>

#include "platform/services/settings.h"

/// The settings keys that only the open world uses.
namespace keys {

/// The story mission to play, from 0; from 2 on the story is over.
inline constexpr auto kStoryMission = "Game_Mission_Wise";
/// The number of phone-call missions won.
inline constexpr auto kPhoneMission = "Game_Mission_Level";
inline constexpr auto kOpenWorldSkin = "Spider_Mat_Number";

}  // namespace keys

/// The stored number of a story or phone mission, kept within what play can reach.
inline int storedMission(const char* key) {
    constexpr int kMostMissions = 1'000'000;
    return std::clamp(settings::getInt(key), 0, kMostMissions);
}

/// A stored index into a list of `count` entries. Other games write some of these keys, so one out of range counts as
/// 0.
inline int storedChoice(const char* key, int count) {
    const int index = settings::getInt(key);
    return index >= 0 && index < count ? index : 0;
}
