#pragma once

#include <cstdint>
#include <string>

#include "platform/core/describe.h"

/// The machine that the game runs on. To quit, see `app::quit`.
namespace device {

enum class Reachability { None, Carrier, Local };
enum class Orientation { LandscapeLeft, Portrait };

/// What the device reports. The defaults are fixed, so that runs repeat, until `useHost` is called.
/// Tests and scripts may write them; they outlive an app instance.
struct Traits {
    Reachability reachability = Reachability::Local;
    int memoryMegabytes = 4096;
    std::string timeZoneName = "UTC";
    int day = 0;      ///< The fixed clock at launch: days after Monday, 6 January 2025 ...
    float hour = 12;  ///< ... and the hour of that day.
    bool hostClock = false;
    bool consentRequired = true;   ///< The player lives where adverts need consent.
    bool updateAvailable = false;  ///< The store has a newer version.

    DESCRIBED_DATA(Traits);
};

Traits& traits();
/// Takes the memory size, time zone and clock of the real machine.
void useHost();
/// The network counts as reachable, whatever the machine's own, unless this says otherwise.
void setOffline(bool offline);

Reachability reachability();
/// By carrier data or by a local network.
bool reachable();
int memoryMegabytes();
/// The standard name of the local time zone.
std::string timeZoneName();
std::string applicationId();

/// Seconds since 1970, UTC.
using Instant = std::int64_t;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;

/// A moment on the local calendar.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;      ///< Monday 1 to Sunday 7.
    std::string dayName;  ///< In English.
};

Instant utcNow();
LocalTime localNow();

void setOrientation(Orientation orientation);
Orientation orientation();
void keepAwake(bool awake = true);
void vibrate();

/// Opens a web address in the player's browser. Any other kind of address is refused.
void openLink(const std::string& url);
/// An http or https address with a host, and nothing in it that a browser would read otherwise, such as a blank or a
/// line break.
bool isWebAddress(std::string_view url);
/// Offers plain text to other apps. On a desktop it goes to the clipboard, and the player is told.
void shareText(const std::string& subject, const std::string& text);

}  // namespace device
