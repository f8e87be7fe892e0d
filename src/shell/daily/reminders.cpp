/*
 * Sends local notifications through two channels: a weekday reminder raised when its component
 * starts, and general messages sent on request. The weekday reminder compares today with a stored
 * weekday and schedules only when they differ. The general messages rely on the handler's start
 * having registered their channel first.
 */
#include "shell/daily/reminders.h"

#include "platform/services/settings.h"

namespace {

constexpr auto kRemindedWeekday = "Reminder_Day";
constexpr auto kReminderChannel = "Noti";
constexpr auto kGeneralChannel = "channel_id";

// The product is taken in double and rounded to whole seconds, so 0.1 hours, which a float cannot
// hold exactly, still gives 360.
device::Instant fromNow(float amount, int unit) { return device::utcNow() + std::llround(double{amount} * unit); }

void sendGeneral(const std::string& title, const std::string& text, float hours) {
    services::sendNotification({title, text, fromNow(hours, device::kSecondsPerHour), "robot_small", "robot_large"},
                               kGeneralChannel);
}

}  // namespace

COMPONENT(NotificationManager, Component) { FIELDS(Tit, day_SmS, tiMe, Min, Hou, my_Icon, toDay, Notification); }

void NotificationManager::onCreate() {
    Notification = false;
    toDay = device::localNow().dayName;
    logging::info("Name of Day = {}", toDay);
}

void NotificationManager::onStart() {
    const int weekday = device::localNow().weekday;
    Notification = true;
    if (settings::getInt(kRemindedWeekday) == weekday) {
        logging::info(".....Notification_Already.....");
        return;
    }
    // Stored so that another start on the same weekday stops at the check above.
    settings::setInt(kRemindedWeekday, weekday);
    schedule(weekday);
    logging::info(".....Notification_Now.....");
}

void NotificationManager::schedule(int weekday) const {
    services::registerChannel({kReminderChannel, "playreminder", services::Importance::High,
                               "Reminds the player to play this game after time"});
    // Weekdays count from 1 and the list from 0, so weekday 3 takes entry 2.
    services::Notification reminder{Tit, day_SmS[weekday - 1], std::nullopt, my_Icon, my_Icon};
    if (Min || Hou) reminder.fireTime = fromNow(tiMe, Hou ? device::kSecondsPerHour : device::kSecondsPerMinute);
    services::sendNotification(reminder, kReminderChannel);
}

COMPONENT(NotificationHandler, Component) {
    FIELDS(gameNotificationDescriptions, testTime);
    OPERATIONS(SendGamePlayNotification, SendDailyRewardNotification);
}

void NotificationHandler::onStart() {
    channel = {kGeneralChannel, "Default Channel", services::Importance::Default, "Generic notifications"};
    services::registerChannel(channel);
}

void NotificationHandler::SendGamePlayNotification() {
    const std::string& text = gameNotificationDescriptions[rng::range(0, gameNotificationDescriptions.count())];
    // With the default `testTime` of 0.1 this is 1.1 hours, or 66 minutes, from now.
    sendGeneral("Torvane Mech Shift", text, testTime + 1);
}

void NotificationHandler::SendDailyRewardNotification(const std::string& title, const std::string& details) {
    sendGeneral(title, details, testTime);
}
