/*
 * Keeps what the menus remember about a new player in the settings. Both hand classes share the
 * `FirstTime` flag, so dismissing the hint of one also hides the hands of the other when it is
 * next enabled. The date class stores its two days once and compares the later one with today.
 */
#include "shell/menu/first_visit.h"

#include <chrono>

#include "platform/services/device.h"
#include "platform/services/settings.h"

namespace {

constexpr auto kFirstTimeOver = "FirstTime";
constexpr auto kNextDay = "myDate_Next";
constexpr auto kCameBack = "myCheck";

int dayAfter(const device::LocalTime& now) {
    using namespace std::chrono;
    // Going through `sys_days` carries over the month's end: 31 January gives 1, and 28 February
    // gives 29 in a leap year and 1 otherwise.
    const year_month_day tomorrow = sys_days(year(now.year) / now.month / now.day) + days(1);
    return static_cast<int>(static_cast<unsigned>(tomorrow.day()));
}

void recordOnce(const char* key, int value, const char* recordedKey) {
    // A flag of its own marks the value as written, so that later runs keep the first run's day.
    if (settings::getInt(recordedKey) != 0) return;
    settings::setInt(key, value);
    settings::setInt(recordedKey, 1);
}

}  // namespace

COMPONENT(First_Time_Hand, Component) { FIELDS(Hand, Off_FT_InGamePlay, Skip_Hand); }

void First_Time_Hand::onEnable() {
    if (Off_FT_InGamePlay) {
        settings::setInt(kFirstTimeOver, 1);
    } else if (settings::getInt(kFirstTimeOver) == 0) {
        showAll(Hand);
    } else if (settings::getInt(kFirstTimeOver) == 1) {
        hideAll(Hand);
    }
    // Comes last so that `Skip_Hand` wins over hands just shown.
    if (Skip_Hand) hideAll(Hand);
}

COMPONENT(handfirsttime, Component) { OPERATIONS(NotFirstTime); }

void handfirsttime::onStart() {
    if (settings::getInt(kFirstTimeOver) != 0) {
        hide(object());
    } else {
        show(object().child(0));
    }
}

void handfirsttime::NotFirstTime() {
    hide(object().child(0));
    settings::setInt(kFirstTimeOver, 1);
}

COMPONENT(myDate_Set, Component) { FIELDS(Test); }

void myDate_Set::onEnable() {
    const device::LocalTime now = device::localNow();
    const int today = now.day;
    const int tomorrow = dayAfter(now);
    recordOnce("myDate_Now", today, "Number_00");
    logging::info("Current day is: {}", today);
    recordOnce(kNextDay, tomorrow, "Number_11");
    logging::info("Next day is: {}", tomorrow);

    // Once `kCameBack` is set the day no longer matters. After a first run on the 31st the stored
    // day is 1, so that same day does not count as a return.
    if (Test) {
        logging::info("Btn_On ha Trailler");
    } else if (settings::getInt(kCameBack) != 0) {
        logging::info("Btn_On ha Part 2");
    } else if (settings::getInt(kNextDay) == today) {
        logging::info("Btn_On ha Part 1");
        settings::setInt(kCameBack, 1);
    }
}
