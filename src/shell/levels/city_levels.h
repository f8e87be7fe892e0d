#pragma once

#include "shell/levels/level_page.h"

/// The list of the hundred levels of Shoot or Transform.
class LS_ST : public LevelPage {
public:
    static inline Ref<LS_ST> Instance;

    Ref<Object> Content;    ///< The parent of the buttons.
    List<Ref<Object>> Btn;  ///< Each carries a `LevelUI`.
    Ref<Object> Play;
    int unlockModeID = -1;  ///< The game mode that `UnlockModeCallBack` unlocks.

    void SelectLevel(int level);
    /// Goes on with the selected level.
    void Selection();
    void LoadLevel();
    void UnlockNextLevel();
    void UnlockModeCallBack();

private:
    void onCreate() override;
    void onStart() override;

    DESCRIBED(LS_ST);
};

/// The targets of one level.
struct Level {
    int LevelNumber = 0;
    int ScoreRequired = 1000;
    int KillsRequired = 5;
    int NumberOfMaxEnemies = 2;

    DESCRIBED_DATA(Level);
};

/// Holds a game mode's table of levels. Shoot and Transform work their targets out instead.
class LevelManager : public Component {
public:
    int GameMode = 2;
    List<Level> Levels;

    DESCRIBED(LevelManager);
};
