/*
 * Sends advert events to the log through callbacks that hold their own copy of the name, because
 * they run after logAdvertEvents has returned.
 */
#include "ads/service/advert_log.h"

#include "platform/core/log.h"

void Logging::Log(std::string_view message) { logging::info("{}", message); }

void logAdvertEvents(services::FullScreenAdvert& advert, const std::string& name, std::function<void()> afterFailure) {
    // An amount of 2500 is 0.0025 of the currency's unit; the log gets the raw number.
    advert.onPaid = [name](std::int64_t millionths, const std::string& currency) {
        logging::info("{} ad paid {} {}.", name, millionths, currency);
    };
    advert.onImpression = [name] { logging::info("{} ad recorded an impression.", name); };
    advert.onClicked = [name] { logging::info("{} ad was clicked.", name); };
    advert.onFailedToOpen = [name, afterFailure = std::move(afterFailure)](const std::string& error) {
        logging::error("{} ad failed to open full screen content with error : {}", name, error);
        // Empty by default, and calling an empty std::function throws.
        if (afterFailure) afterFailure();
    };
}
