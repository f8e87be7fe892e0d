#pragma once

#include <cmath>

#include "platform/math/scalar.h"

/// Eased steps from `a` to `b`.
namespace MathUtilities {

/// Starts fast.
inline float Sinerp(float a, float b, float t) { return math::lerp(a, b, std::sin(t * math::kPi / 2)); }
/// Starts slowly.
inline float Coserp(float a, float b, float t) { return math::lerp(a, b, 1 - std::cos(t * math::kPi / 2)); }
/// Starts and ends slowly.
inline float CoSinLerp(float a, float b, float t) { return math::lerp(a, b, t * t * (3 - 2 * t)); }

}  // namespace MathUtilities
