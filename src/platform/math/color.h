/*
 * Holds a colour as four floats, with constant-time helpers to build, tint and compare it and a
 * set of named colours. The operations return new colours and leave their operands alone.
 */
#pragma once

#include <cstdint>

/// A colour with opacity, each channel 0..1. Content writes "#RRGGBB", "#RRGGBBAA" or { r, g, b, a }.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xFF8000 gives 1, about 0.502 and 0. Bits above the lowest 24 are ignored, and the colour is
    // opaque.
    static constexpr Color rgb(std::uint32_t hex) {
        constexpr float kFull = 255;
        return {float(hex >> 16 & 0xFF) / kFull, float(hex >> 8 & 0xFF) / kFull, float(hex & 0xFF) / kFull, 1};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Opacity is multiplied too: 0.5 by 0.5 gives 0.25.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};

}  // namespace colors

namespace math {

Color lerp(Color from, Color to, float fraction);

}  // namespace math
