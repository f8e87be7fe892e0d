#include "platform/services/device.h"

#include <unistd.h>

#include <ctime>

#include "platform/core/component.h"
#include "platform/services/requests.h"
#include "platform/services/views.h"
#include "platform/window/window.h"

RECORD(device::Traits) {
    FIELDS(reachability, memoryMegabytes, timeZoneName, day, hour, hostClock, consentRequired, updateAvailable);
}

namespace device {
namespace {

constexpr Instant kFirstFixedDay = 1736121600;
constexpr Instant kSecondsPerDay = 24 * Instant{kSecondsPerHour};

ClassWide<Orientation> currentOrientation;

}  // namespace

Traits& traits() {
    static Traits current;
    return current;
}

void useHost() {
    constexpr long kBytesPerMegabyte = 1 << 20;
    traits().memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
    tzset();
    traits().timeZoneName = tzname[0];
    traits().hostClock = true;
}

void setOffline(bool offline) { traits().reachability = offline ? Reachability::None : Reachability::Local; }

Reachability reachability() { return traits().reachability; }

bool reachable() { return reachability() != Reachability::None; }

int memoryMegabytes() { return traits().memoryMegabytes; }

std::string timeZoneName() { return traits().timeZoneName; }

std::string applicationId() { return "com.torvane.mechshift"; }

Instant utcNow() {
    if (traits().hostClock) return std::time(nullptr);
    return kFirstFixedDay + traits().day * kSecondsPerDay +
           static_cast<Instant>(traits().hour * kSecondsPerHour + timing::realNow());
}

LocalTime localNow() {
    constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const std::time_t now = utcNow();
    std::tm parts{};
    (traits().hostClock ? localtime_r : gmtime_r)(&now, &parts);
    return {
        .year = parts.tm_year + 1900,
        .month = parts.tm_mon + 1,
        .day = parts.tm_mday,
        .hour = parts.tm_hour,
        .minute = parts.tm_min,
        .second = parts.tm_sec,
        .weekday = parts.tm_wday == 0 ? 7 : parts.tm_wday,
        .dayName = kDayNames[parts.tm_wday],
    };
}

void setOrientation(Orientation orientation) { currentOrientation = orientation; }

Orientation orientation() { return currentOrientation; }

void keepAwake(bool awake) { services::record(services::Request::KeepAwake, awake ? "on" : "off"); }

void vibrate() { services::record(services::Request::Vibration); }

// A browser that fails to start is not reported back, so the player is always told where the address went.
void openLink(const std::string& url) {
    services::record(services::Request::Link, url);
    const bool isWebAddress = url.starts_with("https://") || url.starts_with("http://");
    if (!isWebAddress) {
        logging::warning("The link \"{}\" was refused", url);
        return;
    }
    const bool opened = window::openLink(url);
    const bool copied = window::copyText(url);
    if (!opened) logging::warning("The link \"{}\" was not opened", url);
    const char* lead = opened ? "If no browser opened, the address" : "No browser opened. The address";
    services::showNotice(fmt::format("{} is {}{}", lead, copied ? "on your clipboard: " : "", url));
}

void shareText(const std::string& subject, const std::string& text) {
    services::record(services::Request::Share, subject + "|" + text);
    if (window::copyText(text)) services::showNotice("The link is on your clipboard. Paste it wherever you like.");
}

}  // namespace device
