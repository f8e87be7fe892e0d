/*
 * Two readouts that stay current because each tick arms the next: one reads the level's coins from
 * the settings, the other moves the hands of a clock.
 */
#include "shell/results/level_counters.h"

#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "progress/keys.h"

namespace {

/// Moves a hand of the clock on. True when it has gone round.
bool advance(int& hand, int steps) {
    hand = (hand + 1) % steps;
    return hand == 0;
}

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursOnDial = 12;

}  // namespace

COMPONENT(Reward_Coin, Component) {
    FIELDS(LW_Coin);
    OPERATIONS(Tk);
}

void Reward_Coin::onEnable() {
    // Cleared before the first `Tk`, so the last level's coins never show.
    settings::setInt(keys::kLevelCoins, 0);
    Tk();
}

void Reward_Coin::Tk() {
    coins::show(LW_Coin, settings::getInt(keys::kLevelCoins));
    rearm(coins::kRefreshPeriod, &Reward_Coin::Tk);
}

COMPONENT(Reward_Timer, Component) {
    FIELDS(GameTime, s, m, h, Final_Time);
    OPERATIONS(chk);
}

void Reward_Timer::onEnable() {
    GameTime = true;
    rearm(1, &Reward_Timer::chk);
}

void Reward_Timer::chk() {
    // Each `&&` is a carry: 0 : 59 : 59 becomes 1 : 0 : 0. With `GameTime` off no hand moves,
    // though the ticks go on.
    if (GameTime && advance(s, kSecondsPerMinute) && advance(m, kMinutesPerHour)) advance(h, kHoursOnDial);
    showTime();
    rearm(1, &Reward_Timer::chk);
}

void Reward_Timer::holdAt(int seconds) {
    GameTime = false;
    // 3725 seconds give 1 : 2 : 5; twelve hours come round to 0.
    s = seconds % kSecondsPerMinute;
    m = seconds / kSecondsPerMinute % kMinutesPerHour;
    h = seconds / (kSecondsPerMinute * kMinutesPerHour) % kHoursOnDial;
    showTime();
}

void Reward_Timer::showTime() {
    if (Final_Time) Final_Time->setText(fmt::format("{} : {} : {}", h, m, s));
}
