// The string library's matching, bounded: its backtracking runs inside one C call, out of the step limit's reach.

#include <fmt/format.h>

#include <lua.hpp>
#include <string_view>

#include "platform/content/sandbox.h"

namespace content {
namespace {

/// The most steps that a match may take at its worst; about a second of work.
constexpr double kMostMatchSteps = 1e8;
constexpr const char* kSpecials = "^$*+?.([%-";

struct Matcher {
    const char* name;
    bool anchors;     ///< A leading '^' anchors the match; `gmatch` takes it as a letter.
    bool mayBePlain;  ///< Takes a fourth argument that turns the pattern into plain text, as `find` does.
};

constexpr Matcher kMatchers[] = {
    {"find", true, true},
    {"match", true, false},
    {"gmatch", false, false},
    {"gsub", true, false},
};

/// Skips a `[set]` that starts at `at`; gives the position after it.
std::size_t skipSet(std::string_view pattern, std::size_t at) {
    ++at;
    if (at < pattern.size() && pattern[at] == '^') ++at;
    // A ']' right after the opening is one of the set.
    if (at < pattern.size() && pattern[at] == ']') ++at;
    while (at < pattern.size() && pattern[at] != ']') at += pattern[at] == '%' ? 2 : 1;
    return at + 1;
}

/// The steps that matching the pattern over a text of `length` characters can take at worst. Each item that repeats
/// can try every length of what is left, and the tries of several multiply.
double worstSteps(std::string_view pattern, std::size_t length, bool anchors) {
    const double tries = static_cast<double>(length) + 1;
    const bool anchored = anchors && !pattern.empty() && pattern.front() == '^';
    double steps = anchored ? 1 : tries;
    for (std::size_t at = anchored ? 1 : 0; at < pattern.size();) {
        const char letter = pattern[at];
        if (letter == '(' || letter == ')' || letter == '$') {
            ++at;
            continue;
        }
        if (letter == '%' && at + 1 < pattern.size() && pattern[at + 1] == 'b') {
            steps *= tries;  // A balanced pair scans what is left.
            at += 4;
            continue;
        }
        if (letter == '%' && at + 1 < pattern.size() && pattern[at + 1] == 'f') {
            at = skipSet(pattern, at + 2);
            continue;
        }
        at = letter == '[' ? skipSet(pattern, at) : at + (letter == '%' ? 2 : 1);
        if (at < pattern.size() && std::string_view("*+-").find(pattern[at]) != std::string_view::npos) {
            steps *= tries;
            ++at;
        } else if (at < pattern.size() && pattern[at] == '?') {
            steps *= 2;
            ++at;
        }
    }
    return steps;
}

int boundedMatch(lua_State* lua) {
    const Matcher& matcher = *static_cast<const Matcher*>(lua_touserdata(lua, lua_upvalueindex(2)));
    const bool plain = matcher.mayBePlain && lua_toboolean(lua, 4);
    if (!plain && lua_type(lua, 1) == LUA_TSTRING && lua_type(lua, 2) == LUA_TSTRING) {
        std::size_t length = 0;
        std::size_t patternLength = 0;
        lua_tolstring(lua, 1, &length);
        const char* pattern = lua_tolstring(lua, 2, &patternLength);
        const std::string_view text(pattern, patternLength);
        if (text.find_first_of(kSpecials) != std::string_view::npos &&
            worstSteps(text, length, matcher.anchors) > kMostMatchSteps) {
            return luaL_error(lua,
                              "string.%s could take too long: the pattern \"%s\" repeats too much for a text of %d "
                              "characters; match shorter texts or repeat less",
                              matcher.name, std::string(text.substr(0, 40)).c_str(), static_cast<int>(length));
        }
    }
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

}  // namespace

void boundPatternMatching(lua_State* lua) {
    lua_getglobal(lua, LUA_STRLIBNAME);
    for (const Matcher& matcher : kMatchers) {
        lua_getfield(lua, -1, matcher.name);
        lua_pushlightuserdata(lua, const_cast<Matcher*>(&matcher));
        lua_pushcclosure(lua, &boundedMatch, 2);
        lua_setfield(lua, -2, matcher.name);
    }
    lua_pop(lua, 1);
}

}  // namespace content
