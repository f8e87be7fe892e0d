/*
 * Turns channels and notifications into lines of text, with fields parted by "|", and files them
 * in the request record. Nothing is scheduled here.
 */
#include "platform/services/notifications.h"

#include <fmt/core.h>

#include "platform/services/requests.h"

namespace services {

void registerChannel(const NotificationChannel& channel) {
    record(Request::NotificationChannel, fmt::format("{}|{}|{}|{}", channel.id, channel.name,
                                                     static_cast<int>(channel.importance), channel.description));
}

void sendNotification(const Notification& notification, const std::string& channelId) {
    // Read once, so that a missing `fireTime` gives exactly 0. A time 60 seconds ahead is recorded
    // as 60, and one in the past as a negative number.
    const device::Instant now = device::utcNow();
    record(Request::Notification,
           fmt::format("{}|{}|{}|{}|{}|{}", channelId, notification.title, notification.text,
                       notification.fireTime.value_or(now) - now, notification.smallIcon, notification.largeIcon));
}

}  // namespace services
