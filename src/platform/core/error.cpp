/*
 * Gathers the throwing of `Error` into plain functions that do not return to their caller.
 */
#include "platform/core/error.h"

#include <fmt/core.h>

void raiseError(const std::string& message) { throw Error(message); }

void raiseAbsent() { throw Error("used an absent reference"); }

void raiseOutOfRange(long index, long count) {
    throw Error(fmt::format("index {} is out of range for {} items", index, count));
}
