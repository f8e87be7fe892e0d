/*
 * Keeps one progress record in memory and copies it to and from the settings store. Two tables
 * pair each stored field with its key, and loading and saving both walk them. Data::get loads the
 * record on first use; later changes stay in memory until SaveData writes them out.
 */
#include "progress/city_record.h"

#include <optional>

#include "platform/core/class_wide.h"
#include "platform/services/settings.h"
#include "progress/coins.h"
#include "progress/modes.h"

namespace {

/// A field of the record with its key.
template <class T>
struct Stored {
    const char* key;
    // A pointer to a member, so that one loop can reach each field of a record through `.*` or
    // `->*`.
    T Data::*field;
};

// A new int field is neither loaded nor saved until it has a row here. Changing a key cuts the
// field off from values already stored.
constexpr Stored<int> kIntegers[] = {
    {"score", &Data::score},
    {"selectedGameMode", &Data::selectedGameMode},
    {"selectedLevel", &Data::selectedLevel},
    {"MechModeSelectedLevel", &Data::MechModeSelectedLevel},
    {"MechModeUnlockedLevel", &Data::MechModeUnlockedLevel},
    {"RobotModeSelectedLevel", &Data::RobotModeSelectedLevel},
    {"RobotModeUnlockedLevel", &Data::RobotModeUnlockedLevel},
    {"CarModeSelectedLevel", &Data::CarModeSelectedLevel},
    {"CarModeUnlockedLevel", &Data::CarModeUnlockedLevel},
    {"TankModeSelectedLevel", &Data::TankModeSelectedLevel},
    {"TankModeUnlockedLevel", &Data::TankModeUnlockedLevel},
    {"HeliModeSelectedLevel", &Data::HeliModeSelectedLevel},
    {"HeliModeUnlockedLevel", &Data::HeliModeUnlockedLevel},
    {"SelectedPlayerSkin", &Data::SelectedPlayerSkin},
    {"PlayerSkinLock_1", &Data::PlayerSkinLock_1},
    {"PlayerSkinLock_2", &Data::PlayerSkinLock_2},
    {"isFirstRun", &Data::isFirstRun},
    {"robotModeLock", &Data::robotModeLock},
    {"flyingCarModeLock", &Data::flyingCarModeLock},
    {"tankModeLock", &Data::tankModeLock},
    {"heliModeLock", &Data::heliModeLock},
    {"mechModeLock", &Data::mechModeLock},
};
constexpr Stored<float> kFloats[] = {{"MusicVolume", &Data::MusicVolume}, {"SoundVolume", &Data::SoundVolume}};

ClassWide<std::optional<Data>> record;

}  // namespace

Data& Data::get() {
    // Empty until the first call, which creates the record and fills it.
    if (!record->has_value()) record->emplace().load();
    return record->value();
}

void Data::load() {
    for (const auto& [key, field] : kIntegers) this->*field = settings::getInt(key);
    for (const auto& [key, field] : kFloats) this->*field = settings::getFloat(key);
}

// Replaces stored fields that were changed but not saved; the fields outside the tables keep their
// values.
void Data::LoadData() { get().load(); }

void Data::SaveData() {
    const Data& data = get();
    for (const auto& [key, field] : kIntegers) settings::setInt(key, data.*field);
    for (const auto& [key, field] : kFloats) settings::setFloat(key, data.*field);
    // Looks idle, but balance() reads a negative amount as 0, so this replaces such an amount in
    // the store before it is flushed.
    coins::set(coins::balance());
    settings::flush();
}

std::string Data::GetGameModeName(int mode) {
    constexpr std::array kNames{"MechRobot", "RobotAttack", "FlayingCar", "TankBattle", "HelicopterWar"};
    // kNames needs a name for each mode below kRecordedModes. Shoot (5), Transform (6) and numbers
    // out of range share the last name.
    return mode >= 0 && mode < kRecordedModes ? kNames[mode] : "SuperBattle";
}

std::string Data::CurrentGameMode() { return GetGameModeName(get().selectedGameMode); }

// Any other card leaves selectedGameMode as it was.
void Data::followCurrentMode() {
    if (progress::currentMode() == progress::GameMode::Shoot) get().selectedGameMode = kShootMode;
    if (progress::currentMode() == progress::GameMode::Transform) get().selectedGameMode = kTransformMode;
}
