#pragma once

#include <cmath>

namespace math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = __builtin_huge_valf();

/// Unlike std::clamp this accepts `low` above `high`, and then tests `low` first.
template <class T>
constexpr T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float clamp01(float value) { return clamp(value, 0, 1); }
/// 1 for zero and above, else -1.
constexpr float sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
constexpr float lerp(float from, float to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * clamp01(fraction);
}
/// Where `value` lies between `from` and `to`, as 0..1.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Rounds to the nearest integer, halves to even; values beyond the type's range stop at its ends.
int roundToInt(float value);
/// Wraps into 0..length.
float repeat(float value, float length);
/// Runs from 0 to length and back.
float pingPong(float value, float length);
float smoothStep(float from, float to, float fraction);
float moveTowards(float from, float to, float step);
/// Critically damped approach; `velocity` is the caller's state between calls.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// The shortest turn from one angle to another, -180..180 degrees.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float fraction);
float moveTowardsAngle(float from, float to, float step);
float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

}  // namespace math
