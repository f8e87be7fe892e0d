/*
 * Turns numbers into text, rounding them before `fmt` prints them so that its own treatment of
 * halves does not show.
 */
#include "platform/math/format.h"

#include <fmt/core.h>

#include <cmath>

namespace text {
namespace {

/// Rounds halves away from zero, and never gives a negative zero.
double rounded(float value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    // Multiplying as float lets 1.005f with 2 decimals reach 100.5 and give 1.01. Adding 0.0 turns
    // -0.0 into 0.
    return std::round(value * static_cast<float>(unit)) / unit + 0.0;
}

}  // namespace

std::string shortest(float value) { return fmt::format("{}", value + 0.0f); }

std::string fixed(float value, int decimals) { return fmt::format("{:.{}f}", rounded(value, decimals), decimals); }

std::string padded(float value, int digits) {
    const double whole = rounded(value, 0);
    // The sign stands outside the padding: -7 with 2 digits is "-07".
    return fmt::format("{}{:0{}.0f}", whole < 0 ? "-" : "", std::abs(whole), digits);
}

std::string percent(float fraction) { return fixed(fraction * 100) + "%"; }

std::string boolean(bool value) { return value ? "True" : "False"; }

}  // namespace text
