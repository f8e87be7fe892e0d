#pragma once

#include <optional>

namespace progress {

/// The cards of the mode scroller, in their order.
enum class GameMode { Shoot, Fight, Transform, CityRescue, AnimalRescue, Stunt, Puzzle };
/// The games of the rescue scene. The level screen also stores `Puzzle`, which nothing reads.
enum class RescueGame { None = 0, City = 1, Animal = 2, Stunt = 3, Puzzle = 6 };

inline constexpr int kRescueLevels = 10;
inline constexpr int kCityLevels = 100;

// Both read what is stored, which may be none of the enumerators.
GameMode currentMode();
RescueGame rescueGame();
void setCurrentMode(GameMode mode);
void setRescueGame(RescueGame game);

/// Where one game of the rescue scene keeps its progress.
struct RescueKeys {
    int index;             ///< 0 city, 1 animal, 2 stunt.
    const char* level;     ///< The chosen level.
    const char* unlocked;  ///< The highest unlocked level.
};
/// The keys of the stored rescue game; nothing when it is not one of the three.
std::optional<RescueKeys> rescueKeys();

}  // namespace progress
