#pragma once

#include <optional>

#include "platform/physics/geometry/shape.h"

namespace physics {

/// Where a ray or a moving shape first meets a target.
struct Impact {
    float fraction;    ///< Of the whole motion.
    btVector3 normal;  ///< Of the target's surface.
    btVector3 point;
};

/// A ray that starts inside the target misses, and so does one that meets the back of a mesh.
std::optional<Impact> castRay(const Segment& ray, const Shape& target);

/// Moves a convex shape without turning it. Convex pieces of the target that it overlaps at the start are skipped.
std::optional<Impact> castShape(const Shape& shape, const btVector3& motion, const Shape& target);

}  // namespace physics
