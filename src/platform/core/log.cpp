/*
 * Formats each line into a ring of fixed size and copies faults into a separate list that is
 * emptied when taken. Switching the log off holds back every level but `Fault`.
 */
#include "platform/core/log.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <optional>

#include "platform/core/class_wide.h"

namespace logging {
namespace {

constexpr std::size_t kKeptLines = 500;

/// The last lines, in a ring whose strings are reused.
struct Log {
    std::array<Line, kKeptLines> lines;
    std::size_t written = 0;
    std::vector<std::string> faults;
    bool enabled = true;
};

ClassWide<Log> state;
std::optional<Level> lowestPrinted;

}  // namespace

void write(Level level, fmt::string_view format, fmt::format_args arguments) {
    if (!state->enabled && level != Level::Fault) return;
    // `written` counts all lines so far and is never wrapped itself. With 503 written, the next
    // line goes to slot 3 and replaces the oldest.
    Line& line = state->lines[state->written++ % kKeptLines];
    line.level = level;
    line.text.clear();
    fmt::vformat_to(std::back_inserter(line.text), format, arguments);
    // Once 500 faults wait to be taken, further ones go only to the ring.
    if (level == Level::Fault && state->faults.size() < kKeptLines) state->faults.push_back(line.text);
    if (lowestPrinted && level >= *lowestPrinted) std::fprintf(stderr, "%s\n", line.text.c_str());
}

void setEnabled(bool enabled) { state->enabled = enabled; }

bool enabled() { return state->enabled; }

void printFrom(Level level) { lowestPrinted = level; }

std::vector<Line> recent() {
    std::vector<Line> lines;
    // With 503 lines written this starts at 3, so slots 3 to 499 are read first and then 0 to 2.
    const std::size_t first = state->written > kKeptLines ? state->written - kKeptLines : 0;
    for (std::size_t i = first; i < state->written; ++i) lines.push_back(state->lines[i % kKeptLines]);
    return lines;
}

std::vector<std::string> takeFaults() { return std::exchange(state->faults, {}); }

}  // namespace logging
