// The controller: showing the chosen level, moving on from it, coins and sharing.

#include <algorithm>

#include "ads/analytics.h"
#include "platform/core/app.h"
#include "platform/input/input.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "progress/coin_text.h"
#include "progress/coins.h"
#include "progress/keys.h"
#include "puzzle/controller.h"
#include "puzzle/flow/help.h"
#include "puzzle/flow/sound.h"
#include "shell/links/links.h"

namespace {

constexpr const char* kHubScene = "Mode";

int storedLevel() { return settings::getInt(keys::kPuzzleLevel); }

/// Reads a key, first giving it `initial` when it was never written.
int readOrBegin(const char* key, int initial) {
    if (!settings::has(key)) settings::setInt(key, initial);
    return settings::getInt(key, initial);
}

}  // namespace

std::string Identifiers::PRIVACY_POLICY_LINK() { return links::targets().privacyPolicy; }

void GameManager_RollBall::onCreate() {
    if (instance) {
        destroy(object());
    } else {
        instance = this;
    }
    // Clearing the last level leaves the key one past the end.
    const int level = levels.empty() ? storedLevel() : math::clamp(storedLevel(), 0, levels.count() - 1);
    settings::setInt(keys::kPuzzleLevel, level);
    if (scenes::currentName() != S_This) return;

    show(levels[level]);
    recordUnder(level);
    levelText->setText(fmt::format("Level {}", level + 1));
    if (level < helpNext::kHelpedLevels) show(levelHelp[level]);
}

// Every pack holds all the boards, so the board shown is the level its stars are recorded under, however it was
// chosen; a board chosen outside the pack screen counts in the pack last opened there, the first before any.
void GameManager_RollBall::recordUnder(int board) {
    currentLevel = board + 1;
    currentPack = std::max(*currentPack, 1);
}

void GameManager_RollBall::onEnable() {
    RewardedOffer::onEnable();
    Coins();
    FB_Event();
}

void GameManager_RollBall::onStart() {
    useStandardMode();
    hintCount = readOrBegin(Identifiers::PLAYER_PREF_HINTS, Identifiers::PLAYER_PREF_DEFAULT_HINTS_COUNT);
    const int sound = readOrBegin(Identifiers::PLAYER_PREFS_SOUND, 1);
    if (sound == 0 || sound == 1) soundEnabled = sound == 1;
    SoundManager::play(&SoundManager::music);
}

void GameManager_RollBall::onFrame() {
    if (input::keyPressed(input::Key::Escape) && scenes::currentName() == "HomeScene") ExitDialog();
}

void GameManager_RollBall::reportEvent(const char* phase) const {
    analytics::report(fmt::format("M_Puzzle_{}{}", _FBE_Lvl, phase));
}

void GameManager_RollBall::FB_Event() {
    _FBE_Lvl = storedLevel() + 1;
    reportEvent("_Str");
}

void GameManager_RollBall::PlayNextLevel() {
    ++*currentLevel;
    settings::setInt(keys::kPuzzleLevel, storedLevel() + 1);
    reportEvent("_Win");
    if (storedLevel() < levels.count()) {
        scenes::reload();
    } else {
        back();
    }
}

void GameManager_RollBall::LoadHomeScene() {
    reportEvent("_B2H");
    scenes::load(kHubScene);
}

void GameManager_RollBall::back() {
    analytics::report("M_Puzzle_Clear");
    scenes::load(kHubScene);
}

void GameManager_RollBall::Exit() { app::quit(); }

void GameManager_RollBall::ShareLink() {
    device::shareText("New Android Game", "I play this new cool puzzle game - " + links::storePage());
}

void GameManager_RollBall::Coins() {
    coin = coins::balance();
    for (const Ref<ui::Text>& label : coinsText) coins::show(label, coin);
    rearm(coins::kRefreshPeriod, &GameManager_RollBall::Coins);
}

void GameManager_RollBall::Chk_Coins() {
    grantDoubling();
    coin = coins::balance();
}

void GameManager_RollBall::SetHintCountText() {
    if (const Ref<Object> button = scenes::find(Hint::kButtonName)) {
        button->findChild("Text")->get<ui::Text>()->setText(fmt::format("Hint ({})", *hintCount));
    }
}
