#pragma once

#include <string>

/// The settings keys of the puzzle's packs and levels, in the current mode. A key alone says "open" with 1.
namespace puzzle_records {

inline constexpr const char* kStars = "stars";          ///< After a level's key its best, after a pack's their sum.
inline constexpr const char* kCompleted = "completed";  ///< After a pack's key.
inline constexpr int kStarsPerLevel = 3;

std::string packKey(int pack);
/// Of a level in the current pack.
std::string levelKey(int level);

}  // namespace puzzle_records
