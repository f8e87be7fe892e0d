/*
 * Turns the stored game, hero and level into answers for the rescue scene, with a fallback when a
 * choice is missing: level 0, no hero or an empty prefix. It keeps no state of its own, so each
 * call looks the choice up again.
 */
#include "rescue/level/choices.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/core/log.h"
#include "platform/services/settings.h"
#include "progress/keys.h"
#include "progress/modes.h"

namespace rescue {

using progress::RescueGame;

bool isRescueGame() {
    const RescueGame game = progress::rescueGame();
    return game == RescueGame::City || game == RescueGame::Animal;
}

bool isStuntGame() { return progress::rescueGame() == RescueGame::Stunt; }

Ref<Object> chosenHero(const Ref<Object>& robot, const Ref<Object>& spider) {
    const std::string kind = settings::getString(keys::kHeroKind);
    if (kind == keys::kRobotHero) return robot;
    return kind == keys::kSpiderHero ? spider : nullptr;
}

int chosenLevel() {
    const auto stored = progress::rescueKeys();
    return stored ? settings::getInt(stored->level) : 0;
}

// The cap keeps the largest int from overflowing; level 4 becomes 5.
int chosenLevelNumber() { return std::min(chosenLevel(), std::numeric_limits<int>::max() - 1) + 1; }

int checkedIndex(int index, int count, std::string_view what) {
    if (index >= 0 && index < count) return index;
    logging::warning("There is no {} {}; the first is used", what, index);
    return 0;
}

std::string eventPrefix() {
    // The order must match the stored index of each game, since that index picks the entry.
    constexpr std::array kPrefixes{"M_City_", "M_Animal_", "M_Stunt_"};
    const auto stored = progress::rescueKeys();
    return stored ? kPrefixes.at(stored->index) : "";
}

}  // namespace rescue
