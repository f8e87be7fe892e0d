#pragma once

#include "progress/coin_text.h"
#include "shell/levels/level_screen.h"

/// What the level lists have in common: the balance, and the level screen that they hand over to.
class LevelPage : public Component {
public:
    Ref<LS_Check> code;
    Ref<ui::Text> coin;
    int coiNS = 0;         ///< The balance shown.
    bool Btn_Sel = false;  ///< Choosing a level shows a play button instead of handing over.

    void Coins();

protected:
    void onEnable() override;
    /// Shows the play button or hands over, as `Btn_Sel` says.
    void goOn(const Ref<Object>& playButton, void (LS_Check::*handOver)());

    DESCRIBED(LevelPage);
};
