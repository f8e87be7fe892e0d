#pragma once

#include "platform/physics/geometry/shape.h"

namespace physics {

/// How one convex shape stands to another.
struct Gap {
    float distance;    ///< Negative when they overlap.
    btVector3 normal;  ///< From the second shape toward the first.
    btVector3 point;   ///< On the second shape.
};

/// Between two boxes the distance is only a lower limit, and the point only lies in the plane of contact.
Gap gapBetween(const Shape& first, const Shape& second);

/// Whether two shapes, of which one may be a mesh, share any space.
bool overlaps(const Shape& first, const Shape& second);

}  // namespace physics
