/*
 * Offers one random coin gift a day. Two timers keep the gift icon current, one for the clock text
 * and one for the colour that tells whether today's gift is taken. Opening the panel rolls an
 * amount into `x`, and `Reward` stores the claim, pays that amount and reopens the panel in its
 * claimed state.
 */
#include "shell/daily/daily_reward.h"

#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/coin_text.h"
#include "progress/coins.h"

namespace {

constexpr auto kClaimWeekday = "DyRd";
constexpr auto kClaimDate = "DyRd_Date";
constexpr auto kClaimAmount = "Today";
constexpr int kSmallestGift = 1;
constexpr int kLargestGift = 99;
constexpr int kDialHours = 12;
constexpr float kClockPeriod = 0.1f;
constexpr float kStatusPeriod = 1;

// These are child positions under the icon and the panel, so their order must match the objects in
// the scene.
enum IconChild { kClock, kStatus };
enum PanelChild { kHeadline, kAmount, kClaimButton, kFooter };

/// As the digits YYYYMMDD.
int dateOf(const device::LocalTime& time) { return (time.year * 100 + time.month) * 100 + time.day; }

/// A store without a date has only the weekday to go by.
bool takenToday() {
    const device::LocalTime now = device::localNow();
    // A missing date defaults to today's and passes, which leaves the weekday to decide. With a
    // stored date, the same weekday a week later no longer counts as taken.
    return settings::getInt(kClaimWeekday) == now.weekday && settings::getInt(kClaimDate, dateOf(now)) == dateOf(now);
}

}  // namespace

COMPONENT(DR_Coin, Component) {
    FIELDS(Gift, DR_Panel, x, C_Day, Get);
    OPERATIONS(DR_P_On, DR_P_Off, Reward, Check_Get_No_Yes);
}

void DR_Coin::onCreate() {
    C_Day = device::localNow().dayName;
    showClock();
    Check_Get_No_Yes();
}

void DR_Coin::showClock() {
    const device::LocalTime now = device::localNow();
    // Turns 0 into 12, leaves 12 as it is and turns 13 into 1.
    const int hour = (now.hour + kDialHours - 1) % kDialHours + 1;
    const char* half = now.hour < kDialHours ? "AM" : "PM";
    Gift->child(kClock)->get<ui::Text>()->setText(fmt::format("{}:{}:{}\n{}", hour, now.minute, now.second, half));
    callAfter(kClockPeriod, &DR_Coin::showClock);
}

void DR_Coin::Check_Get_No_Yes() {
    Get = takenToday();
    Gift->child(kStatus)->get<ui::Image>()->color = Get ? colors::kRed : colors::kGreen;
    rearm(kStatusPeriod, &DR_Coin::Check_Get_No_Yes);
}

void DR_Coin::DR_P_On() {
    // The last timed check can be up to a second old, so the state is refreshed before the panel
    // is chosen.
    Check_Get_No_Yes();
    if (Get) {
        fillPanel(" TODAY REWARD IS : ", settings::getInt(kClaimAmount), " WAIT FOR NEXT DAY NEW REWARD ");
    } else {
        x = rng::range(kSmallestGift, kLargestGift + 1);
        fillPanel(" YOUR REWARD IS : ", x, " REWARD CHANGE IF COME AGAIN ");
    }
    show(DR_Panel);
}

void DR_Coin::fillPanel(const char* headline, int amount, const char* footer) {
    const Ref<Object> parts = DR_Panel->child(0);
    parts->child(kHeadline)->get<ui::Text>()->setText(headline);
    parts->child(kAmount)->get<ui::Text>()->setText(" " + coins::label(amount));
    setShown(parts->child(kClaimButton), !Get);
    parts->child(kFooter)->get<ui::Text>()->setText(footer);
}

void DR_Coin::Reward() {
    const device::LocalTime now = device::localNow();
    settings::setInt(kClaimWeekday, now.weekday);
    settings::setInt(kClaimDate, dateOf(now));
    // Pays the amount rolled when the panel was last opened, so `DR_P_On` must have run before.
    // The amount is stored before the panel reopens, because the claimed state reads it from the
    // settings.
    coins::add(x);
    settings::setInt(kClaimAmount, x);
    DR_P_On();
}
