#pragma once

#include "platform/core/component.h"
#include "platform/services/notifications.h"

/// Schedules one reminder to come back and play, once per change of weekday.
class NotificationManager : public Component {
public:
    std::string Tit;
    List<std::string> day_SmS;  ///< The text of each weekday, Monday first.
    float tiMe = 0;             ///< The delay, in the unit chosen below. With neither unit there is none.
    bool Min = false;
    bool Hou = false;  ///< Wins over `Min`.
    std::string my_Icon;
    std::string toDay;
    bool Notification = false;  ///< Today's reminder has been dealt with.

private:
    void onCreate() override;
    void onStart() override;
    void schedule(int weekday) const;

    DESCRIBED(NotificationManager);
};

/// Registers the general notification channel and sends reminders to it on request.
class NotificationHandler : public Component {
public:
    List<std::string> gameNotificationDescriptions;
    float testTime = 0.1f;  ///< Hours.
    services::NotificationChannel channel;

    void SendGamePlayNotification();
    void SendDailyRewardNotification(const std::string& title, const std::string& details);

private:
    void onStart() override;

    DESCRIBED(NotificationHandler);
};
