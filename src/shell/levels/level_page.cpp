/*
 * Keeps a level page's coin balance on show and, once a level is chosen, reveals the play button
 * or calls the hand-over.
 */
#include "shell/levels/level_page.h"

COMPONENT(LevelPage, Component) {
    FIELDS(code, coin, coiNS, Btn_Sel);
    OPERATIONS(Coins);
}

void LevelPage::onEnable() { Coins(); }

void LevelPage::Coins() { coiNS = coins::keepShown(coin, *this, &LevelPage::Coins); }

void LevelPage::goOn(const Ref<Object>& playButton, void (LS_Check::*handOver)()) {
    if (Btn_Sel) {
        show(playButton);
    } else if (code) {
        ((*code).*handOver)();
    }
}
