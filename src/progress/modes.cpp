/*
 * Reads and writes the stored game mode and rescue game as plain integers, and turns the stored
 * rescue game into the settings keys of its progress.
 */
#include "progress/modes.h"

#include "platform/services/settings.h"
#include "progress/keys.h"

namespace progress {

GameMode currentMode() { return static_cast<GameMode>(settings::getInt(keys::kCurrentMode)); }

RescueGame rescueGame() { return static_cast<RescueGame>(settings::getInt(keys::kRescueGame)); }

void setCurrentMode(GameMode mode) { settings::setInt(keys::kCurrentMode, static_cast<int>(mode)); }

void setRescueGame(RescueGame game) { settings::setInt(keys::kRescueGame, static_cast<int>(game)); }

std::optional<RescueKeys> rescueKeys() {
    switch (rescueGame()) {
        case RescueGame::City:
            return RescueKeys{0, keys::kCityRescueLevel, keys::kCityRescueUnlocked};
        case RescueGame::Animal:
            return RescueKeys{1, keys::kAnimalRescueLevel, keys::kAnimalRescueUnlocked};
        case RescueGame::Stunt:
            return RescueKeys{2, keys::kStuntLevel, keys::kStuntUnlocked};
        // Covers `None`, `Puzzle` and any stored number without an enumerator: a stored 6 gives
        // nothing, while 2 gives index 1 and the animal keys.
        default:
            return std::nullopt;
    }
}

}  // namespace progress
