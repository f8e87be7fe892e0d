#pragma once

#include "shell/levels/level_page.h"

/// The ten-level grids of city rescue, animal rescue and stunt.
class LevelSelection : public LevelPage {
public:
    /// Ten buttons per game, authored as locked. Child 1 of each is its lock mark, child 2 its chosen mark.
    List<Ref<Object>> Levels;
    List<Ref<Object>> buttonHighlights;  ///< Indexed like `Levels`.
    Ref<Object> Cit;
    Ref<Object> Ani;
    Ref<Object> Stu;
    Ref<Object> Play;

    void Level_Selection(int level);
    void ButtonHighlighters(int level);
    /// Redraws the open levels.
    void LevelsUnlocked();

private:
    void onCreate() override;
    void onEnable() override;

    DESCRIBED(LevelSelection);
};

/// Scrolls a row of rescue levels to the chosen one.
class LevelsScrollPosition : public Component {
public:
    Ref<Object> content;   ///< Of city rescue.
    Ref<Object> content2;  ///< Of the other games, each following its own chosen level.

private:
    void onStart() override;

    DESCRIBED(LevelsScrollPosition);
};
