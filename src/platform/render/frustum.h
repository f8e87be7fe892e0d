#pragma once

#include <array>

#include "platform/math/vector.h"

namespace render {

/// A plane; `distanceTo` is positive on the side that its normal points to.
struct Plane {
    Vec3 normal;
    float offset = 0;

    float distanceTo(Vec3 point) const { return math::dot(normal, point) + offset; }
};

/// A view volume, as six planes that face inward.
struct Frustum {
    std::array<Plane, 6> planes;

    static Frustum of(const Mat4& viewProjection);

    bool contains(Vec3 point) const { return touches(point, 0); }
    bool touches(Vec3 center, float radius) const {
        for (const Plane& plane : planes) {
            if (plane.distanceTo(center) < -radius) return false;
        }
        return true;
    }
    bool touches(const Bounds& bounds) const;
};

}  // namespace render
