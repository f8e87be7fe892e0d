#pragma once

#include "platform/core/component.h"

class LevelSelection;

/// Unlocks every mode but the puzzle.
class ForLevelsUnlock : public Component {
public:
    Ref<LevelSelection> levelSelection;  ///< Redrawn afterwards.

private:
    void onEnable() override;

    DESCRIBED(ForLevelsUnlock);
};

/// Hides two lock marks.
class unlock_mode : public Component {
public:
    Ref<Object> m2;
    Ref<Object> m3;

private:
    void onEnable() override;

    DESCRIBED(unlock_mode);
};

/// A chooser for the three games of the rescue scene alone.
class ModeSelection : public Component {
public:
    List<Ref<Object>> locks;
    List<Ref<Object>> levels;  ///< The level page of each game.
    Ref<Object> ambulanceLevels;
    Ref<Object> modeSelection;
    bool pressed = false;

    /// Games count from 1.
    void OnClick(int game);
    void MissionsUnlocked();
    void GotoMenu();

private:
    void onEnable() override;

    DESCRIBED(ModeSelection);
};
