#pragma once

#include <span>
#include <vector>

#include "platform/physics/geometry/polyhedron.h"

namespace physics {

/// A volume placed in the world, with all scale worked into its sizes. Cheap to copy; owns nothing.
struct Shape {
    enum class Kind {
        Round,  ///< A sphere or capsule: all within `radius` of the line from `-half` to `half`.
        Box,
        Hull,  ///< The convex hull of `corners`.
        Mesh,  ///< The surface of `polyhedron`; it has no inside.
    };

    Kind kind = Kind::Round;
    btTransform pose = btTransform::getIdentity();
    btVector3 half{0, 0, 0};  ///< Half the sizes of a box; half the core line of a round shape.
    float radius = 0;
    std::span<const btVector3> corners;
    const Polyhedron* polyhedron = nullptr;

    static Shape round(const btVector3& from, const btVector3& to, float radius);
    static Shape box(const btTransform& pose, const btVector3& half);
    static Shape of(const Polyhedron& polyhedron);

    Shape movedBy(const btVector3& offset) const;
    Aabb localBox() const;
    Aabb worldBox() const;

    /// Half the size across the thinnest way.
    float thickness() const;

    /// The surface in world space; round shapes are given coarsely.
    std::vector<Triangle> worldTriangles() const;
};

/// The axis-aligned box around `box` after `pose` is applied to it.
Aabb transformed(const Aabb& box, const btTransform& pose);

/// Visits `shape` itself or, for a mesh, its triangles near `box`, each as a convex shape.
template <class Visit>
void forEachPiece(const Shape& shape, const Aabb& box, Visit&& visit) {
    if (shape.kind != Shape::Kind::Mesh) {
        visit(shape);
        return;
    }
    Shape piece;
    piece.kind = Shape::Kind::Hull;
    piece.pose = shape.pose;
    shape.polyhedron->tree().forEachIn(transformed(box, shape.pose.inverse()), [&](const Triangle& triangle) {
        piece.corners = triangle;
        visit(piece);
    });
}

}  // namespace physics
