/*
 * Finds where a game mode keeps its chosen and unlocked levels: in fields of the Data record or
 * under settings keys. The table is indexed by selectedGameMode, so its order must match the mode
 * numbers.
 */
#include "progress/level_store.h"

#include <algorithm>

#include "platform/services/settings.h"
#include "progress/keys.h"
#include "progress/modes.h"

namespace progress {
namespace {

/// By game mode.
constexpr LevelStore kStores[] = {
    {&Data::MechModeSelectedLevel, &Data::MechModeUnlockedLevel},
    {&Data::RobotModeSelectedLevel, &Data::RobotModeUnlockedLevel},
    {&Data::CarModeSelectedLevel, &Data::CarModeUnlockedLevel},
    {&Data::TankModeSelectedLevel, &Data::TankModeUnlockedLevel},
    {&Data::HeliModeSelectedLevel, &Data::HeliModeUnlockedLevel},
    {.selectedKey = keys::kShootLevel, .unlockedKey = keys::kShootUnlocked},
    {.selectedKey = keys::kTransformLevel, .unlockedKey = keys::kTransformUnlocked},
};

void write(int Data::*field, const char* key, int level) {
    // The key decides, and the field is null in rows that have one. A level written to the record
    // reaches the settings only with Data::SaveData.
    if (key) {
        settings::setInt(key, level);
    } else {
        Data::get().*field = level;
    }
}

}  // namespace

int LevelStore::unlocked() const {
    return std::clamp(unlockedKey ? settings::getInt(unlockedKey) : Data::get().*unlockedField, 0, kCityLevels - 1);
}

void LevelStore::select(int level) const {
    Data::get().selectedLevel = level;
    write(selectedField, selectedKey, level);
}

bool LevelStore::unlockNext() const {
    if (unlocked() >= kCityLevels - 1) return false;
    write(unlockedField, unlockedKey, unlocked() + 1);
    // Reads the level just written: from 3, both the unlocked and the selected level become 4, if
    // the city has that many.
    select(unlocked());
    return true;
}

const LevelStore* currentLevelStore() {
    const int mode = Data::get().selectedGameMode;
    // Null for a mode outside the table, so callers must check.
    return mode >= 0 && mode < std::ssize(kStores) ? &kStores[mode] : nullptr;
}

}  // namespace progress
