/*
 * Builds rotations from degrees, axes and directions, reads them back as angles, and blends or
 * steps between them. The builders meet in angleAxis, whose guard turns a zero angle or a zero
 * axis into the exact identity; lookRotation goes there only when its own axes fail. Nothing here
 * keeps state.
 */
#include "platform/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/math/scalar.h"

namespace math {
namespace {

/// Radians as degrees in 0..360, with rounding noise around zero removed.
float readBack(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = radians * (180 / glm::pi<double>());
    // A tiny negative angle has to become 0 before the wrap, or it would read as almost 360. A
    // real -90 becomes 270.
    if (std::abs(degrees) < kNoise) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quat euler(float pitch, float yaw, float roll) {
    return angleAxis(yaw, kUp) * angleAxis(pitch, kRight) * angleAxis(roll, kForward);
}

Quat euler(Vec3 angles) { return euler(angles.x, angles.y, angles.z); }

Vec3 eulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = readBack(std::atan2(-forward.y, level));
    constexpr double kVertical = 1e-5;
    // Facing straight up or down, yaw and roll turn about the same line, so the whole turn is
    // reported as yaw.
    if (level < kVertical) return {pitch, readBack(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, readBack(std::atan2(forward.x, forward.z)), readBack(std::atan2(axes[0].y, axes[1].y))};
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = normalized(axis);
    return degrees == 0 || direction == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vec3 x = normalized(cross(normalized(up), z));
    // With `up` zero or parallel to `forward` there is no sideways axis to build from.
    if (x == kZero) return fromToRotation(kForward, z);
    return normalized(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    Vec3 axis = normalized(cross(normalized(from), normalized(to)));
    // Parallel and opposite vectors give no cross product, yet a half turn needs an axis square to
    // `from`: what is left of up, or right when `from` is vertical.
    if (axis == kZero) axis = normalized(projectOnPlane(kUp, from));
    if (axis == kZero) axis = kRight;
    return angleAxis(angle(from, to), axis);
}

// The conjugate is the inverse only for a unit quaternion.
Quat inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat normalized(Quat rotation) { return glm::normalize(rotation); }

float angle(Quat from, Quat to) {
    const Quat turn = inverse(from) * to;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // so the result is 0..180.
    return 2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat lerp(Quat from, Quat to, float fraction) {
    if (fraction >= 1) return to;
    const float t = clamp01(fraction);
    // Flipping the sign of `to` when the dot product is negative blends along the shorter way.
    return normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat slerp(Quat from, Quat to, float fraction) {
    return fraction >= 1 ? to : normalized(glm::slerp(from, to, clamp01(fraction)));
}

Quat rotateTowards(Quat from, Quat to, float degrees) {
    const float gap = angle(from, to);
    // A gap of 90 with 30 degrees allowed gives slerp a fraction of 1/3. The test for 0 keeps the
    // division valid even for a negative step.
    return gap <= degrees || gap == 0 ? to : slerp(from, to, degrees / gap);
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace math
