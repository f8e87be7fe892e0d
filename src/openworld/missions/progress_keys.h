#pragma once

/// The settings keys that only the open world uses.
namespace keys {

/// The story mission to play, from 0; from 2 on the story is over.
inline constexpr auto kStoryMission = "Game_Mission_Wise";
/// The number of phone-call missions won.
inline constexpr auto kPhoneMission = "Game_Mission_Level";
inline constexpr auto kOpenWorldSkin = "Spider_Mat_Number";

}  // namespace keys
