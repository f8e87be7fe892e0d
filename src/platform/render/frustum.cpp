/*
 * Takes the planes of a view volume from its matrix and tests boxes against them. A box fails only
 * when it lies wholly behind one plane, so one near a corner of the volume may pass though it is
 * out of view.
 */
#include "platform/render/frustum.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace render {

Frustum Frustum::of(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // A visible point has -w <= x <= w, so side 0 is w + x and side 1 is w - x; y and z follow
        // likewise.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        const float length = math::length(Vec3(plane));
        if (length > 0) frustum.planes[side] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::touches(const Bounds& bounds) const {
    const Vec3 center = bounds.center();
    const Vec3 extents = bounds.extents();
    for (const Plane& plane : planes) {
        // The dot product is how far the box reaches from its center along the normal.
        if (plane.distanceTo(center) < -math::dot(glm::abs(plane.normal), extents)) return false;
    }
    return true;
}

}  // namespace render
