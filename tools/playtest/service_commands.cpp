// Script commands for the settings store, the device and the services.

#include "platform/core/describe.h"
#include "platform/services/advert_stage.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/services/requests.h"
#include "platform/services/settings.h"
#include "playtest/command.h"
#include "playtest/session.h"

namespace {

Value listOf(const std::vector<std::string>& texts) { return Value::list({texts.begin(), texts.end()}); }

}  // namespace

/// setting(key): the stored number or text; 0 when there is none, as the game reads it.
COMMAND(setting) {
    const auto key = arguments.get<std::string>(0);
    return std::visit([](const auto& value) { return toValue(value); }, settings::get(key).value_or(0));
}

/// has_setting(key)
COMMAND(has_setting) { return settings::has(arguments.get<std::string>(0)); }

/// setting_keys(): every stored key, in order.
COMMAND(setting_keys) { return listOf(settings::keys()); }

/// set_setting(key, value [, "float"]): a whole number is stored as an integer unless "float" is given.
COMMAND(set_setting) {
    playtest::Session::current().requireMayArrange("set_setting");
    const auto key = arguments.get<std::string>(0);
    const Value& value = arguments[1];
    if (value.kind() == Value::Kind::Text) {
        settings::setString(key, value.asText());
    } else if (arguments.get<std::string>(2, "") == "float" || std::trunc(value.asNumber()) != value.asNumber()) {
        settings::setFloat(key, value.asFloat());
    } else {
        settings::setInt(key, value.asInt());
    }
    return {};
}

/// events(): the analytics events of this run, oldest first.
COMMAND(events) { return listOf(services::loggedEvents()); }

/// asked(request): the details of this run's requests of a kind, such as "Link"; see `services::Request`.
COMMAND(asked) { return listOf(services::asked(arguments.get<services::Request>(0))); }

/// set_outcome(request, "Success" | "Failure" | "Empty" [, delay])
COMMAND(set_outcome) {
    playtest::Session::current().requireMayArrange("set_outcome");
    const services::Plan plan{arguments.get<services::Outcome>(1), arguments.get(2, services::Plan{}.delay)};
    services::setPlan(arguments.get<services::Request>(0), plan);
    return {};
}

/// set_device { reachability = "None", day = 1 }: changes some of the `device::Traits`.
COMMAND(set_device) {
    playtest::Session::current().requireMayArrange("set_device");
    Codec<device::Traits>::read(device::traits(), arguments[0]);
    return {};
}

/// advert_showing(): whether a full-screen advert is up.
COMMAND(advert_showing) { return systemOf<services::AdvertStage>().isUp(); }
