/*
 * Runs the puzzle grid: onEnable opens and numbers the buttons, and Level marks and stores the
 * choice before moving on.
 */
#include "shell/levels/puzzle_levels.h"

#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/keys.h"

namespace {

// The values are child positions, so they must match the order of each button's children.
enum ButtonChild { kLockMark, kSelectionMark, kNumber };

}  // namespace

COMPONENT(level_cnt, LevelPage) {
    FIELDS(levels, v, Select);
    OPERATIONS(Level);
}

void level_cnt::onEnable() {
    LevelPage::onEnable();
    v = settings::getInt(keys::kPuzzleLevel);
    for (int i = 0; i < levels.count(); ++i) {
        hide(levels[i]->child(kLockMark));
        levels[i]->get<ui::Button>()->interactable = true;
        levels[i]->child(kNumber)->get<ui::Text>()->setText(std::to_string(i + 1));
    }
}

void level_cnt::Level(int index) {
    v = index;
    for (int i = 0; i < levels.count(); ++i) setShown(levels[i]->child(kSelectionMark), i == index);
    // Stored before goOn, which can bring up the loading panel at once.
    settings::setInt(keys::kPuzzleLevel, index);
    goOn(Select, &LS_Check::Snxt_Puzz);
}
