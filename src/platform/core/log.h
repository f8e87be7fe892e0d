#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The log keeps its last lines in memory. The game's own lines reach the terminal only when it is verbose.
namespace logging {

/// `Fault` is the platform's own level, for an ended call or a failed load; any such line fails a test.
enum class Level { Info, Warning, Error, Fault };

/// One entry of the log.
struct Line {
    Level level = Level::Info;
    std::string text;
};

void write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Info, format, fmt::make_format_args(arguments...));
}
template <class... Arguments>
void warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Warning, format, fmt::make_format_args(arguments...));
}
template <class... Arguments>
void error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Error, format, fmt::make_format_args(arguments...));
}
template <class... Arguments>
void fault(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write(Level::Fault, format, fmt::make_format_args(arguments...));
}

/// The game's switch for its own lines; faults are always kept.
void setEnabled(bool enabled);
bool enabled();
/// The lowest level that is also printed on standard error; nothing is by default.
void printFrom(Level level);

/// The last few hundred lines, oldest first.
std::vector<Line> recent();
/// The faults since the last call.
std::vector<std::string> takeFaults();

}  // namespace logging

namespace logging {

/// A line of a state that is looked at every frame: it is written only when its text differs from the last one.
class ChangeLine {
public:
    template <class... Arguments>
    void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        std::string text = fmt::format(format, std::forward<Arguments>(arguments)...);
        if (text == last_) return;
        last_ = std::move(text);
        logging::info("{}", last_);
    }

private:
    std::string last_;
};

}  // namespace logging
