/*
 * Runs the level list of the city game. onCreate loads the saved data, then onStart sets up the
 * buttons and selects the newest open level. SelectLevel records the choice in Data and in the
 * current level store, then redraws the buttons from the store's progress. Without a store the
 * buttons keep their first, locked look.
 */
#include "shell/levels/city_levels.h"

#include "platform/ui/scroll_view.h"
#include "progress/level_store.h"
#include "shell/levels/city_level_button.h"

namespace {

// Indexed by unlockModeID, so the order matters: 0 unlocks the robot mode and 4 the mech mode.
constexpr std::array kModeUnlocks{&Data::robotModeLock, &Data::flyingCarModeLock, &Data::tankModeLock,
                                  &Data::heliModeLock, &Data::mechModeLock};

}  // namespace

COMPONENT(LS_ST, LevelPage) {
    FIELDS(Content, Btn, Play, unlockModeID);
    OPERATIONS(SelectLevel, Selection, LoadLevel, UnlockNextLevel, UnlockModeCallBack);
}

void LS_ST::onCreate() {
    Data::LoadData();
    if (!Instance) Instance = this;
    timing::setScale(1);
}

void LS_ST::onStart() {
    // Numbers and parents the buttons, which SelectLevel relies on when it redraws them.
    for (int i = 0; i < Btn.count(); ++i) Btn[i]->get<LevelUI>()->Setup(i, Content, false, false);
    const auto* store = progress::currentLevelStore();
    if (!store) return;
    const int newest = store->unlocked();
    SelectLevel(newest);
    if (const auto view = Content->getInParents<ui::ScrollView>(); view && Btn.has(newest)) view->centerOn(Btn[newest]);
    Data::followCurrentMode();
    Data::SaveData();
}

void LS_ST::SelectLevel(int level) {
    Data::get().selectedLevel = level;
    const auto* store = progress::currentLevelStore();
    if (!store) return;
    store->select(level);
    const int unlocked = store->unlocked();
    // With unlocked at 4, buttons 0 to 4 are open and 5 gets the videoUnlock flag; a level of 6
    // would highlight none.
    for (int i = 0; i < Btn.count(); ++i)
        Btn[i]->get<LevelUI>()->Setup(i == level && i <= unlocked, i <= unlocked, i - 1 == unlocked);
}

void LS_ST::Selection() {
    if (Data::get().selectedGameMode == Data::kShootMode) goOn(Play, &LS_Check::Snxt_Shoot);
    if (Data::get().selectedGameMode == Data::kTransformMode) goOn(Play, &LS_Check::Snxt_Trans);
}

void LS_ST::LoadLevel() {
    Data::SaveData();
    scenes::load("GamePlay");
}

void LS_ST::UnlockNextLevel() {
    if (const auto* store = progress::currentLevelStore(); store && store->unlockNext()) {
        SelectLevel(store->unlocked());
    }
    Data::SaveData();
}

void LS_ST::UnlockModeCallBack() {
    // The default of -1 fails the range check and unlocks nothing.
    if (unlockModeID >= 0 && unlockModeID < std::ssize(kModeUnlocks)) Data::get().*kModeUnlocks.at(unlockModeID) = 1;
    Data::SaveData();
}

RECORD(Level) { FIELDS(LevelNumber, ScoreRequired, KillsRequired, NumberOfMaxEnemies); }

COMPONENT(LevelManager, Component) { FIELDS(GameMode, Levels); }
