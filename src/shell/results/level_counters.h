#pragma once

#include "progress/coin_text.h"

/// Shows the coins picked up in the level. It sets them to 0 each time it is enabled.
class Reward_Coin : public Component {
public:
    Ref<ui::Text> LW_Coin;

    void Tk();

private:
    void onEnable() override;

    DESCRIBED(Reward_Coin);
};

/// The play clock, on a twelve-hour dial. Enabling it again does not reset it.
class Reward_Timer : public Component {
public:
    bool GameTime = false;  ///< It runs.
    int s = 0;
    int m = 0;
    int h = 0;
    Ref<ui::Text> Final_Time;

    void chk();
    /// Stops it, showing the given whole seconds.
    void holdAt(int seconds);

private:
    void onEnable() override;
    void showTime();

    DESCRIBED(Reward_Timer);
};
