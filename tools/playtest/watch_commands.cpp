// Script commands that follow what the game does with the settings store.

#include <fstream>
#include <set>

#include "platform/core/describe.h"
#include "platform/services/settings_watch.h"
#include "playtest/command.h"
#include "playtest/session.h"

/// used_settings(): the keys read or written since the first call of this, in order of their names.
COMMAND(used_settings) {
    static std::set<std::string> keys;
    settings::watcher().onRead = [](std::string_view key) { keys.emplace(key); };
    return Value::list({keys.begin(), keys.end()});
}

/// journal_settings(file): from now on writes "step" for each step and "KEY=VALUE" for each change, line by line, so
/// that the file is complete however the process ends.
COMMAND(journal_settings) {
    static std::ofstream journal;
    journal = std::ofstream(arguments[0].asText());
    settings::watcher().onChange = [](std::string_view key, const settings::Stored& stored) {
        std::visit([&](const auto& value) { journal << fmt::format("{}={}\n", key, value) << std::flush; }, stored);
    };
    playtest::Session::current().stepper = [](App& app) {
        journal << "step\n" << std::flush;
        app.step();
    };
    return {};
}
