#pragma once

#include <array>
#include <string>

/// The city game's progress record, one per run. Its stored fields lie under keys equal to their names.
class Data {
public:
    static constexpr int kShootMode = 5;
    static constexpr int kTransformMode = 6;
    /// Game modes 0 to 4 keep their levels in this record; Shoot and Transform have keys of their own.
    static constexpr int kRecordedModes = 5;
    static constexpr int kNoTrialSkin = -1;

    /// The record, loaded from the settings store on its first use.
    static Data& get();
    static void LoadData();
    /// Stores the record and writes the store to disk.
    static void SaveData();

    static std::string GetGameModeName(int mode);
    static std::string CurrentGameMode();
    /// Sets `selectedGameMode` from the mode scroller's card, if that is Shoot or Transform.
    static void followCurrentMode();

    int score = 0;
    int selectedGameMode = 0;
    int selectedLevel = 0;
    int MechModeSelectedLevel = 0;
    int MechModeUnlockedLevel = 0;
    int RobotModeSelectedLevel = 0;
    int RobotModeUnlockedLevel = 0;
    int CarModeSelectedLevel = 0;
    int CarModeUnlockedLevel = 0;
    int TankModeSelectedLevel = 0;
    int TankModeUnlockedLevel = 0;
    int HeliModeSelectedLevel = 0;
    int HeliModeUnlockedLevel = 0;
    int SelectedPlayerSkin = 0;
    int PlayerSkinLock_1 = 0;
    int PlayerSkinLock_2 = 0;
    float MusicVolume = 0;
    float SoundVolume = 0;
    int isFirstRun = 0;

    // 1 means unlocked.
    int robotModeLock = 0;
    int flyingCarModeLock = 0;
    int tankModeLock = 0;
    int heliModeLock = 0;
    int mechModeLock = 0;

    // Not stored.
    int TempSelectedRobot = 0;                                    ///< The skin for the next level only.
    std::array<bool, 4> RageArtsLock{true, false, false, false};  ///< True for a rage art that can be used.

private:
    void load();
};
