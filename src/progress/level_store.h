#pragma once

#include "progress/city_record.h"

namespace progress {

/// Where the levels of one mode of the city game are kept: in the record, or under keys of their own.
struct LevelStore {
    int Data::*selectedField = nullptr;
    int Data::*unlockedField = nullptr;
    const char* selectedKey = nullptr;
    const char* unlockedKey = nullptr;

    /// The first level is open whatever is stored.
    int unlocked() const;
    void select(int level) const;
    /// Unlocks and selects one more level; false when the last is open already.
    bool unlockNext() const;
};

/// Null for a game mode without levels.
const LevelStore* currentLevelStore();

}  // namespace progress
