/*
 * Implements box tests and the geometry of directions, lengths and steps. Most direction work
 * passes through normalized, which gives exactly zero for a vector too short to have a direction;
 * callers compare with kZero and choose a fallback. The Vec2 versions shown here lift their input
 * to z = 0 and reuse the Vec3 code. Angles are degrees, except for the radians that rotateTowards
 * takes.
 */
#include "platform/math/vector.h"

#include <glm/common.hpp>

#include "platform/math/rotation.h"
#include "platform/math/scalar.h"

bool Bounds::contains(Vec3 point) const { return overlaps({point, point}); }

bool Bounds::overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping, so contains accepts points on the border too.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::include(Vec3 point) { include(Bounds{point, point}); }

void Bounds::include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 middle = matrix * Vec4(center(), 1);
    const Vec3 half = extents();
    // Absolute columns add up how far each half side can reach along each world axis, which spares
    // transforming eight corners. Half sides (1, 2, 3) after a quarter turn of yaw reach (3, 2,
    // 1). The matrix must be affine, as w is dropped.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

namespace math {
namespace {

constexpr float kShortest = 1e-5f;

/// Turns the unit vector `from` towards the unit vector `to`, in their common plane.
Vec3 turnDirection(Vec3 from, Vec3 to, float degrees) {
    Vec3 axis = normalized(cross(from, to));
    // Opposite directions share no single plane, so an axis square to `from` is chosen: from up,
    // or right when `from` is vertical.
    if (axis == kZero) axis = normalized(projectOnPlane(kUp, from));
    if (axis == kZero) axis = kRight;
    return angleAxis(degrees, axis) * from;
}

}  // namespace

Vec3 normalized(Vec3 v) {
    const float size = length(v);
    // A NaN length fails this comparison as well and gives zero.
    return size > kShortest ? v / size : kZero;
}

Vec2 normalized(Vec2 v) { return normalized(Vec3(v, 0)); }

Vec3 clampLength(Vec3 v, float longest) { return length(v) > longest ? normalized(v) * longest : v; }

Vec2 clampLength(Vec2 v, float longest) { return clampLength(Vec3(v, 0), longest); }

Vec3 project(Vec3 v, Vec3 onto) {
    const Vec3 direction = normalized(onto);
    // A zero `onto` projects to zero, so projectOnPlane leaves its vector unchanged for a zero
    // normal.
    return direction * dot(v, direction);
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) { return v - project(v, normal); }

float angle(Vec3 from, Vec3 to) {
    if (from == kZero || to == kZero) return 0;
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
    // precision.
    return std::atan2(length(cross(from, to)), dot(from, to)) * kRadToDeg;
}

// The sign of 0 is 1, so exactly opposite vectors give +180. Forward to right about up gives +90.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis) { return angle(from, to) * sign(dot(axis, cross(from, to))); }

float heading(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

Vec3 lerp(Vec3 from, Vec3 to, float fraction) { return fraction >= 1 ? to : from + (to - from) * clamp01(fraction); }

Vec2 lerp(Vec2 from, Vec2 to, float fraction) { return lerp(Vec3(from, 0), Vec3(to, 0), fraction); }

Vec3 slerp(Vec3 from, Vec3 to, float fraction) {
    const Vec3 first = normalized(from);
    const Vec3 last = normalized(to);
    if (first == kZero || last == kZero || fraction <= 0 || fraction >= 1) return lerp(from, to, fraction);
    // From (2, 0, 0) to (0, 0, 4), a fraction of 0.5 turns 45 degrees and gives length 3.
    return turnDirection(first, last, angle(first, last) * fraction) * lerp(length(from), length(to), fraction);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
    const float gap = distance(from, to);
    // The test for 0 prevents a division by zero when the step is negative.
    return gap == 0 || gap <= step ? to : from + (to - from) * (step / gap);
}

Vec2 moveTowards(Vec2 from, Vec2 to, float step) { return moveTowards(Vec3(from, 0), Vec3(to, 0), step); }

Vec3 rotateTowards(Vec3 from, Vec3 to, float radians, float lengthStep) {
    const Vec3 first = normalized(from);
    const Vec3 last = normalized(to);
    // Without two directions there is nothing to turn, so the vector moves in a straight line and
    // only `lengthStep` limits it.
    if (first == kZero || last == kZero) return moveTowards(from, to, lengthStep);
    const float degrees = radians * kRadToDeg;
    const Vec3 direction = angle(first, last) <= degrees ? last : turnDirection(first, last, degrees);
    return direction * moveTowards(length(from), length(to), lengthStep);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    // Each axis settles on its own, so one may reach its target and lose its velocity before the
    // others.
    return {smoothDamp(from.x, to.x, velocity.x, smoothTime, deltaTime),
            smoothDamp(from.y, to.y, velocity.y, smoothTime, deltaTime),
            smoothDamp(from.z, to.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace math
