#pragma once

#include <optional>
#include <string>

#include "platform/services/device.h"

namespace services {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

/// A group of notifications that the player can silence together.
struct NotificationChannel {
    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

/// A reminder shown outside the game.
struct Notification {
    std::string title;
    std::string text;
    std::optional<device::Instant> fireTime;  ///< At once when absent.
    std::string smallIcon;
    std::string largeIcon;
};

/// May be repeated. Recorded as "id|name|importance|description".
void registerChannel(const NotificationChannel& channel);
/// Recorded as "channel|title|text|seconds from now|small icon|large icon".
void sendNotification(const Notification& notification, const std::string& channelId);

}  // namespace services
