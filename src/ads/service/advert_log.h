#pragma once

#include <string>
#include <string_view>

#include "platform/services/advert_network.h"

/// The advert service's way into the log.
struct Logging {
    static void Log(std::string_view message);
};

/// Makes an advert log its paid, impression, click and failed-to-open events under a name such as "Rewarded".
/// `afterFailure` runs when it fails to open.
void logAdvertEvents(services::FullScreenAdvert& advert, const std::string& name,
                     std::function<void()> afterFailure = {});
