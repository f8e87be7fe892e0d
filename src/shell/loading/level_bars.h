#pragma once

#include "shell/loading/loading_bar.h"

/// The bar inside a level: full at a value of 1, it hides its panel and calls the game's controller.
class LevelBar : public LoadingBar {
public:
    Ref<Object> This_P;

    // What to ask of the controller. A flag, once set, is never cleared.
    bool Home_0 = false;
    bool Next_1 = false;
    bool Restart_2 = false;
    bool Resume_3 = false;

    /// Sets the flag whose name ends in that number.
    void Need(int demand);

    DESCRIBED(LevelBar);
};

/// The bar of the rescue scene.
class Loading_Panel : public LevelBar {
public:
    int cunt = 0;  ///< Has no effect.

private:
    void complete() override;

    DESCRIBED(Loading_Panel);
};

/// The bar of the city scene, for which resuming calls nothing.
class Loading_Panelnew : public LevelBar {
    void complete() override;

    DESCRIBED(Loading_Panelnew);
};
