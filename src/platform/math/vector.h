#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Vectors start as zero and rotations as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Constructed as (w, x, y, z). `a * b` applies b first; `q * v` turns a vector.
using Mat4 = glm::mat4;

/// A half-line from a point.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    bool contains(Vec3 point) const;
    bool overlaps(const Bounds& other) const;
    void include(Vec3 point);
    void include(const Bounds& other);
    /// The box that holds this one after it was moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

namespace math {

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline float lengthSquared(Vec3 v) { return dot(v, v); }
/// The vector with its height dropped.
inline Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

/// A vector of length 1, or zero for one shorter than 1e-5.
Vec3 normalized(Vec3 v);
Vec2 normalized(Vec2 v);
Vec3 clampLength(Vec3 v, float longest);
Vec2 clampLength(Vec2 v, float longest);
Vec3 project(Vec3 v, Vec3 onto);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);

/// Degrees between two directions, 0..180.
float angle(Vec3 from, Vec3 to);
/// Degrees between two directions, positive when the turn is clockwise seen from the tip of `axis`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The yaw, in degrees, of something that faces along `direction`.
float heading(Vec3 direction);

// Every interpolation clamps its fraction to 0..1, and every step towards a target lands on it exactly.
Vec3 lerp(Vec3 from, Vec3 to, float fraction);
Vec2 lerp(Vec2 from, Vec2 to, float fraction);
/// Interpolates direction and length separately.
Vec3 slerp(Vec3 from, Vec3 to, float fraction);
Vec3 moveTowards(Vec3 from, Vec3 to, float step);
Vec2 moveTowards(Vec2 from, Vec2 to, float step);
/// Turns a vector by at most `radians` and changes its length by at most `lengthStep`.
Vec3 rotateTowards(Vec3 from, Vec3 to, float radians, float lengthStep);
/// Critically damped approach; `velocity` is the caller's state between calls.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace math
