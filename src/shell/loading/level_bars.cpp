/*
 * Turns a full loading bar into calls on the running game. Need sets a flag before the bar fills;
 * complete then hides the panel and, if the scene's controller exists, calls the methods that
 * match the flags.
 */
#include "shell/loading/level_bars.h"

#include "shell/game_flow.h"

COMPONENT(LevelBar, LoadingBar) {
    FIELDS(This_P, Home_0, Next_1, Restart_2, Resume_3);
    OPERATIONS(Need);
}

void LevelBar::Need(int demand) {
    // The order gives the numbers: Need(2) sets Restart_2, and 4 sets nothing.
    const List<bool*> flags{&Home_0, &Next_1, &Restart_2, &Resume_3};
    if (flags.has(demand)) *flags[demand] = true;
}

COMPONENT(Loading_Panel, LevelBar) { FIELDS(cunt); }

void Loading_Panel::complete() {
    hide(This_P);
    const Ref<RescueFlow> game = RescueFlow::current;
    if (!game) return;
    if (Home_0) game->home_CP();
    if (Next_1) game->Next();
    if (Restart_2) game->GameRestart();
    if (Resume_3) game->Resume();
}

COMPONENT(Loading_Panelnew, LevelBar) {}

void Loading_Panelnew::complete() {
    hide(This_P);
    const Ref<CityFlow> game = CityFlow::current;
    if (!game) return;
    if (Home_0) game->BackToMainMenu();
    if (Next_1) game->NextLevel();
    if (Restart_2) game->restart_FP();
}
