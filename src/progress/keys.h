#pragma once

#include <array>

/// The settings keys through which the scenes talk to each other. Absent keys read as 0 or "". A key that only one
/// screen uses is named in that screen's file.
namespace keys {

/// The card chosen on the mode scroller, as a `progress::GameMode`.
inline constexpr auto kCurrentMode = "Current_Mode";
/// The game played inside the rescue scene, as a `progress::RescueGame`.
inline constexpr auto kRescueGame = "Mode";
/// Per mode card: 1 unlocked, 0 locked.
inline constexpr std::array kModeUnlocked{"Mn_0", "Mn_1", "Mn_2", "Mn_3", "Mn_4", "Mn_5", "Mn_6"};

// Levels count from 0. The chosen level, and the highest one unlocked:

inline constexpr auto kCityRescueLevel = "CurrentLevel";
inline constexpr auto kCityRescueUnlocked = "LevelLock";
inline constexpr auto kAnimalRescueLevel = "CurrentLevel2";
inline constexpr auto kAnimalRescueUnlocked = "LevelLock2";
inline constexpr auto kStuntLevel = "CurrentLevel3";
inline constexpr auto kStuntUnlocked = "LevelLock3";
inline constexpr auto kShootLevel = "FM_Select";
inline constexpr auto kShootUnlocked = "FM_UnLock";
inline constexpr auto kTransformLevel = "FM_Select_Tf";
inline constexpr auto kTransformUnlocked = "FM_UnLock_Tf";
inline constexpr auto kFightLevel = "Level_Fight_Mode";
inline constexpr auto kPuzzleLevel = "Puzzellevel";

/// The player panel's step in the rescue and stunt modes: 0 choose the vehicle, 1 choose the hero.
inline constexpr auto kChoosingHero = "HowToSelect";
inline constexpr auto kAmbulance = "CurrentVehicle";
inline constexpr auto kStuntCar = "CurrentStuntCar";
/// The rescue scene's hero: `kRobotHero` or `kSpiderHero`.
inline constexpr auto kHeroKind = "RS_Player";
inline constexpr auto kRobotHero = "Robot";
inline constexpr auto kSpiderHero = "Spider";
/// Odd numbers from 1 are the robots, even ones the spider heroes.
inline constexpr auto kHeroNumber = "RS_Number";
/// The body and the suit of the hero of the city and open-world games.
inline constexpr auto kCityHeroBody = "Spider_Number";
inline constexpr auto kCityHeroSuit = "Spider_Texture";

/// Coins picked up during the current level.
inline constexpr auto kLevelCoins = "LevelWays";
/// 1: the city camera follows the city controller's player; 0: its own target.
inline constexpr auto kCameraFollowsPlayer = "coon";

inline constexpr auto kMusicOff = "Music";
inline constexpr auto kEffectsOff = "VFX";
inline constexpr auto kVibrationOn = "VibR";
/// A number from the sky shop or a three-letter code from the sky buttons.
inline constexpr auto kSky = "SkyBox";

}  // namespace keys
