/*
 * Answers the game's questions about its machine from one shared `Traits` value, which starts with
 * fixed defaults and can be filled from the host. The clock has two modes: the host's own, or a
 * fixed start that advances with the run. Actions such as vibrating, opening a link or sharing are
 * recorded as service requests; the last two also use the window's browser and clipboard calls and
 * tell the player the result.
 */
#include "platform/services/device.h"

#include <unistd.h>

#include <algorithm>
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

// Midnight UTC at the start of Monday, 6 January 2025.
constexpr Instant kFirstFixedDay = 1736121600;
// The 64-bit type carries over to the product with `day`, which would overflow an `int` after
// 24855 days.
constexpr Instant kSecondsPerDay = 24 * Instant{kSecondsPerHour};

ClassWide<Orientation> currentOrientation;

}  // namespace

Traits& traits() {
    static Traits current;
    return current;
}

void useHost() {
    constexpr long kBytesPerMegabyte = 1 << 20;
    // For example, 2097152 pages of 4096 bytes make 8192 megabytes.
    traits().memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
    // Fills `tzname`, so it must run before the name is read; entry 0 is the standard name, not
    // the summer one.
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

// On the fixed clock, day 1 and hour 12, read 90 seconds into the run, give 1736121600 + 86400 +
// 43200 + 90 = 1736251290.
Instant utcNow() {
    if (traits().hostClock) return std::time(nullptr);
    return kFirstFixedDay + traits().day * kSecondsPerDay +
           static_cast<Instant>(traits().hour * kSecondsPerHour + timing::realNow());
}

// The fixed clock is split as UTC, so the host's time zone cannot change the result. `tm` counts
// years from 1900, months from 0 and weekdays from Sunday as 0, hence the adjustments: Sunday
// becomes 7, while `dayName` uses the raw index.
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

// Cuts the address into parts and checks each. After the scheme, "a.b:80/x" has the authority
// "a.b:80", the host "a.b" and the port ":80". The scheme must be in lower case. A user name
// before "@" and a bracketed numeric host fail on the host's letters, and a colon without digits
// fails as a port.
bool isWebAddress(std::string_view url) {
    constexpr std::string_view kHostLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-";
    constexpr std::string_view kUnsafe = " \"<>\\^`{|}";
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::string_view host = authority.substr(0, authority.find(':'));
    const std::string_view port = authority.substr(host.size());
    const bool goodHost = !host.empty() && host.find_first_not_of(kHostLetters) == std::string_view::npos &&
                          host.front() != '.' && host.front() != '-' && host.back() != '.' && host.back() != '-' &&
                          host.find("..") == std::string_view::npos;
    const bool goodPort =
        port.empty() || (port.size() > 1 && port.find_first_not_of("0123456789", 1) == std::string_view::npos);
    // Read as unsigned, since bytes above 0x7f may be negative in a plain `char`. Letters outside
    // ASCII are refused unless they are percent-encoded.
    const bool printable =
        std::ranges::all_of(rest, [](unsigned char letter) { return letter > 0x20 && letter < 0x7f; });
    return goodHost && goodPort && printable && rest.find_first_of(kUnsafe) == std::string_view::npos;
}

// A browser that fails to start is not reported back, so the player is always told where the address went.
void openLink(const std::string& url) {
    // Recorded before the check, so refused links appear in the record too.
    services::record(services::Request::Link, url);
    if (!isWebAddress(url)) {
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
    // The subject goes only into the record; the clipboard gets the text alone.
    services::record(services::Request::Share, subject + "|" + text);
    if (window::copyText(text)) services::showNotice("The link is on your clipboard. Paste it wherever you like.");
}

}  // namespace device
