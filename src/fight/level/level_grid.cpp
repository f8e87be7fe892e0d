/*
 * Unlocks the buttons of the levels reached so far when the grid is created, and later moves the
 * selection frame to the level that is picked.
 */
#include "fight/level/level_grid.h"

#include "fight/level/balances.h"
#include "platform/ui/button.h"

namespace {

constexpr int kFrameChild = 0;
constexpr int kLockChild = 1;

}  // namespace

COMPONENT(fightmode_levelController, Component) {
    FIELDS(levels);
    OPERATIONS(Level);
}

void fightmode_levelController::onCreate() {
    const int passed = fight::reachedLevel();
    // With 3 levels reached, buttons 0 to 2 open; the list must hold at least that many.
    for (int i = 0; i < passed; ++i) {
        hide(levels[i]->child(kLockChild));
        levels[i]->get<ui::Button>()->interactable = true;
    }
    logging::info("{}", passed);
}

void fightmode_levelController::Level(int levelno) {
    FightLevel = levelno;
    for (int i = 0; i < levels.count(); ++i) setShown(levels[i]->child(kFrameChild), i == levelno);
}
