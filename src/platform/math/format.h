#pragma once

#include <string>

/// Numbers as the player and the log see them. Halves round away from zero.
namespace text {

/// The shortest form that reads back as the same float: "1.5", "3".
std::string shortest(float value);
/// A fixed count of decimals: fixed(59.6f) is "60", fixed(2, 1) is "2.0".
std::string fixed(float value, int decimals = 0);
/// A whole number with leading zeros: padded(7, 2) is "07".
std::string padded(float value, int digits);
/// A fraction as a whole percentage: percent(0.456f) is "46%".
std::string percent(float fraction);
/// "True" or "False".
std::string boolean(bool value);

}  // namespace text
