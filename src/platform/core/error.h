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
