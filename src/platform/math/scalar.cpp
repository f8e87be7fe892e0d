/*
 * Rounds, wraps, eases and steps single numbers, with variants for angles in degrees. The angle
 * functions first reduce the target to its shortest turn through deltaAngle, which rests on
 * repeat, and then work as on plain numbers. Their results are not wrapped again, so they may
 * leave 0..360.
 */
#include "platform/math/scalar.h"

#include <algorithm>
#include <limits>

#include "platform/math/color.h"

namespace math {

int roundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamping happens in double because a float cannot hold the largest int exactly, and casting
    // a value beyond the range is undefined. 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float repeat(float value, float length) {
    if (length == 0) return 0;
    // Floor makes negative values wrap upwards: -30 with length 360 gives 330. The clamp catches
    // rounding at the ends.
    return clamp(value - std::floor(value / length) * length, 0, length);
}

// With length 3, the value 4 gives 3 - |4 - 3| = 2, already on the way back.
float pingPong(float value, float length) { return length - std::abs(repeat(value, length * 2) - length); }

float smoothStep(float from, float to, float fraction) {
    const float t = clamp01(fraction);
    return lerp(from, to, t * t * (3 - 2 * t));
}

float moveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + sign(to - from) * step;
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    constexpr float kShortestTime = 1e-4f;
    const float rate = 2 / std::max(smoothTime, kShortestTime);
    const float decay = std::exp(-rate * deltaTime);
    const float offset = from - to;
    const float drift = (velocity + rate * offset) * deltaTime;
    // This is the exact solution for a critically damped spring, not an Euler step, so long frames
    // stay stable. From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5, the result is about
    // 2.64.
    const float remaining = (offset + drift) * decay;
    // A change of sign means that the target was passed; the value then stops there and its
    // velocity is dropped.
    const bool overshot = remaining * offset < 0;
    velocity = overshot ? 0 : (velocity - rate * drift) * decay;
    return overshot ? to : to + remaining;
}

float deltaAngle(float from, float to) {
    const float turn = repeat(to - from, 360);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float fraction) { return from + deltaAngle(from, to) * clamp01(fraction); }

float moveTowardsAngle(float from, float to, float step) {
    const float turn = deltaAngle(from, to);
    return std::abs(turn) <= step ? to : from + sign(turn) * step;
}

float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return smoothDamp(from, from + deltaAngle(from, to), velocity, smoothTime, deltaTime);
}

Color lerp(Color from, Color to, float fraction) {
    return {lerp(from.r, to.r, fraction), lerp(from.g, to.g, fraction), lerp(from.b, to.b, fraction),
            lerp(from.a, to.a, fraction)};
}

}  // namespace math
