#pragma once

#include "shell/levels/level_page.h"

/// The puzzle's level grid, on which every level is open.
class level_cnt : public LevelPage {
public:
    /// Children 0 to 2 of each button are its lock, its selection mark and its number.
    List<Ref<Object>> levels;
    int v = 0;           ///< The chosen level.
    Ref<Object> Select;  ///< The play button.

    void Level(int index);

private:
    void onEnable() override;

    DESCRIBED(level_cnt);
};
