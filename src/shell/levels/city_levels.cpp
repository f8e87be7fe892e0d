#include "shell/levels/city_levels.h"

#include "platform/services/settings.h"
#include "platform/ui/scroll_view.h"
#include "progress/city_record.h"
#include "progress/keys.h"
#include "progress/modes.h"
#include "shell/levels/city_level_button.h"

namespace {

/// Where the levels of one game mode are kept: in the record, or under keys of their own.
struct LevelStore {
    int Data::*selectedField = nullptr;
    int Data::*unlockedField = nullptr;
    const char* selectedKey = nullptr;
    const char* unlockedKey = nullptr;

    /// The first level is open whatever is stored.
    int unlocked() const {
        return std::max(0, unlockedKey ? settings::getInt(unlockedKey) : Data::get().*unlockedField);
    }
    void setUnlocked(int level) const { write(unlockedField, unlockedKey, level); }
    void setSelected(int level) const { write(selectedField, selectedKey, level); }

    static void write(int Data::*field, const char* key, int level) {
        if (key) {
            settings::setInt(key, level);
        } else {
            Data::get().*field = level;
        }
    }
};

/// By game mode.
constexpr LevelStore kStores[] = {
    {&Data::MechModeSelectedLevel, &Data::MechModeUnlockedLevel},
    {&Data::RobotModeSelectedLevel, &Data::RobotModeUnlockedLevel},
    {&Data::CarModeSelectedLevel, &Data::CarModeUnlockedLevel},
    {&Data::TankModeSelectedLevel, &Data::TankModeUnlockedLevel},
    {&Data::HeliModeSelectedLevel, &Data::HeliModeUnlockedLevel},
    {.selectedKey = keys::kShootLevel, .unlockedKey = keys::kShootUnlocked},
    {.selectedKey = keys::kTransformLevel, .unlockedKey = keys::kTransformUnlocked},
};

constexpr std::array kModeUnlocks{&Data::robotModeLock, &Data::flyingCarModeLock, &Data::tankModeLock,
                                  &Data::heliModeLock, &Data::mechModeLock};

/// Null for a game mode without levels.
const LevelStore* currentStore() {
    const int mode = Data::get().selectedGameMode;
    return mode >= 0 && mode < std::ssize(kStores) ? &kStores[mode] : nullptr;
}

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
    for (int i = 0; i < Btn.count(); ++i) Btn[i]->get<LevelUI>()->Setup(i, Content, false, false);
    const LevelStore* store = currentStore();
    if (!store) return;
    const int newest = store->unlocked();
    SelectLevel(newest);
    if (const auto view = Content->getInParents<ui::ScrollView>(); view && Btn.has(newest)) view->centerOn(Btn[newest]);
    Data::followCurrentMode();
    Data::SaveData();
}

void LS_ST::SelectLevel(int level) {
    Data::get().selectedLevel = level;
    const LevelStore* store = currentStore();
    if (!store) return;
    store->setSelected(level);
    const int unlocked = store->unlocked();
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
    if (const LevelStore* store = currentStore(); store && store->unlocked() < progress::kCityLevels - 1) {
        store->setUnlocked(store->unlocked() + 1);
        SelectLevel(store->unlocked());
    }
    Data::SaveData();
}

void LS_ST::UnlockModeCallBack() {
    if (unlockModeID >= 0 && unlockModeID < std::ssize(kModeUnlocks)) Data::get().*kModeUnlocks.at(unlockModeID) = 1;
    Data::SaveData();
}

RECORD(Level) { FIELDS(LevelNumber, ScoreRequired, KillsRequired, NumberOfMaxEnemies); }

COMPONENT(LevelManager, Component) { FIELDS(GameMode, Levels); }
