/*
 * Small components that do their work on being enabled: they store unlocks, hide lock marks, or
 * prepare the rescue chooser, whose tap stores the game and opens its level page.
 */
#include "shell/modes/mode_switches.h"

#include "platform/audio/listener.h"
#include "platform/services/settings.h"
#include "progress/keys.h"
#include "progress/modes.h"
#include "shell/levels/rescue_levels.h"

namespace {

constexpr auto kOpenGames = "ModeLock";
constexpr int kMenuScene = 1;

}  // namespace

COMPONENT(ForLevelsUnlock, Component) { FIELDS(levelSelection); }

void ForLevelsUnlock::onEnable() {
    // `Puzzle` is the exclusive bound, so its key keeps its value; a mode numbered after it would
    // not be unlocked either.
    for (int card = 0; card < static_cast<int>(progress::GameMode::Puzzle); ++card) {
        settings::setInt(keys::kModeUnlocked.at(card), 1);
    }
    if (levelSelection) levelSelection->LevelsUnlocked();
}

COMPONENT(unlock_mode, Component) { FIELDS(m2, m3); }

void unlock_mode::onEnable() { hideAll({m2, m3}); }

COMPONENT(ModeSelection, Component) {
    FIELDS(locks, levels, ambulanceLevels, modeSelection, pressed);
    OPERATIONS(OnClick, MissionsUnlocked, GotoMenu);
}

void ModeSelection::onEnable() {
    timing::setScale(1);
    audio::setListenerPaused(false);
    pressed = false;
    // Fills in only a missing choice, so an earlier one survives.
    if (progress::rescueGame() == progress::RescueGame::None) progress::setRescueGame(progress::RescueGame::City);
}

void ModeSelection::OnClick(int game) {
    // Only the first tap counts until the next enable, so two level pages cannot open together.
    if (pressed) return;
    pressed = true;
    settings::setInt(keys::kRescueGame, game);
    hide(modeSelection);
    show(ambulanceLevels);
    show(levels[game - 1]);
}

void ModeSelection::MissionsUnlocked() {
    // Capped by the list: 5 stored with 3 locks hides 3, and a negative number hides none.
    const int open = std::min(settings::getInt(kOpenGames), locks.count());
    for (int i = 0; i < open; ++i) hide(locks[i]);
}

void ModeSelection::GotoMenu() { scenes::load(kMenuScene); }
