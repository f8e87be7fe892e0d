#pragma once

#include <stdexcept>
#include <string>

/// A fault that ends the current call into a component, or the current load. It is logged and the game goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws an `Error`.
[[noreturn]] void raiseError(const std::string& message);
[[noreturn]] void raiseAbsent();
[[noreturn]] void raiseOutOfRange(long index, long count);

/// Runs `action`. An `Error` from it goes on with the text from `place()` put in front of its message.
template <class Place, class Action>
decltype(auto) within(Place&& place, Action&& action) {
    try {
        return action();
    } catch (const Error& error) {
        raiseError(std::string(place()) + ": " + error.what());
    }
}
