#include "shell/levels/level_skip.h"

#include "platform/services/settings.h"
#include "progress/modes.h"
#include "shell/levels/rescue_levels.h"

namespace {

constexpr float kSkipDelay = 0.169f;
constexpr int kLastLevel = progress::kRescueLevels - 1;
constexpr auto kSkippedMessage = "Level Skipped Successfully.";

/// The newest open level of the stored rescue game, or nothing when the game has no level left to open. As on the
/// grid, the first level is open whatever is stored.
std::optional<int> skippableLevel() {
    const auto game = progress::rescueKeys();
    if (!game) return std::nullopt;
    const int level = std::max(settings::getInt(game->unlocked), 0);
    if (level >= kLastLevel) return std::nullopt;
    return level;
}

}  // namespace

COMPONENT(Level_Skip, RewardedOffer) {
    FIELDS(Skip, grid, Now);
    OPERATIONS(on_skip, Off_skip, Get_Skip);
}

void Level_Skip::onEnable() {
    RewardedOffer::onEnable();
    if (skippableLevel()) {
        on_skip();
    } else {
        Off_skip();
    }
}

void Level_Skip::Get_Skip() {
    const auto level = skippableLevel();
    if (!level) return;
    offeredLevel = *level;
    AD_LS();
}

// Only a paid advert skips, and it skips the level that was offered: a second grant of the same offer, which the
// second network can bring, finds that level passed and opens nothing more.
void Level_Skip::Chk_Coins() {
    off_R();
    const auto level = skippableLevel();
    if (!level || *level != std::exchange(offeredLevel, -1)) return;
    const auto game = progress::rescueKeys();
    settings::setInt(game->unlocked, *level + 1);
    settings::setInt(game->level, *level + 1);
    ads::announce(kSkippedMessage);
    if (grid) grid->LevelsUnlocked();
    Off_skip();
    if (Now) {
        Now->Skip = true;
        Now->setEnabled(true);
    }
}

COMPONENT(Level_Skip_Now, Component) { FIELDS(Skip, Loading); }

void Level_Skip_Now::onEnable() { callAfter(kSkipDelay, &Level_Skip_Now::apply); }

void Level_Skip_Now::apply() {
    setShown(object(), !Skip);
    setShown(Loading, Skip);
}
