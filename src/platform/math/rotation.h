#pragma once

#include "platform/math/vector.h"

// Angles are degrees. Positive yaw turns right and positive pitch looks down.
namespace math {

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Applies roll (z), then pitch (x), then yaw (y).
Quat euler(float pitch, float yaw, float roll);
Quat euler(Vec3 angles);
/// (pitch, yaw, roll), each in 0..360. A pure yaw reads back with exact zeros.
Vec3 eulerAngles(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// Faces along `forward`; the identity for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat fromToRotation(Vec3 from, Vec3 to);
Quat inverse(Quat rotation);
/// The identity for an all-zero value.
Quat normalized(Quat rotation);

float angle(Quat from, Quat to);
Quat lerp(Quat from, Quat to, float fraction);
Quat slerp(Quat from, Quat to, float fraction);
Quat rotateTowards(Quat from, Quat to, float degrees);

/// The matrix that scales, then turns, then moves.
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace math
