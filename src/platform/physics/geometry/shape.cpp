/*
 * Builds the shapes that the physics code collides and gives their boxes and triangles. `round`,
 * `box` and `of` each fill the fields that one kind needs and leave the rest at their defaults,
 * which the other methods rely on. Sizes and corners stay in the shape's own space; `pose` is
 * applied last, when world boxes or triangles are asked for.
 */
#include "platform/physics/geometry/shape.h"

namespace physics {
namespace {

/// Points on a round shape toward the faces, edges and corners of a cube.
std::vector<btVector3> roundOutline(const Shape& shape) {
    std::vector<btVector3> points;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) {
            for (const float z : {-1.0f, 0.0f, 1.0f}) {
                const btVector3 direction(x, y, z);
                if (!direction.isZero()) {
                    // Each of the 26 directions gives one point at either end of the core line, 52
                    // in all. For a sphere `half` is zero and the points coincide in pairs.
                    points.push_back(direction.normalized() * shape.radius + shape.half);
                    points.push_back(direction.normalized() * shape.radius - shape.half);
                }
            }
        }
    }
    return points;
}

std::vector<Triangle> boxTriangles(const btVector3& half) {
    std::vector<Triangle> triangles;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto corner = [&](float u, float v) {
                btVector3 signs;
                signs[axis] = side;
                // Multiplying by `side` mirrors the opposite face, so that cross(b - a, c - a)
                // points outward on both. On the x axis it gives (4, 0, 0) for side 1 and (-4, 0,
                // 0) for side -1.
                signs[(axis + 1) % 3] = u * side;
                signs[(axis + 2) % 3] = v;
                return signs * half;
            };
            triangles.push_back({corner(-1, -1), corner(1, -1), corner(1, 1)});
            triangles.push_back({corner(-1, -1), corner(1, 1), corner(-1, 1)});
        }
    }
    return triangles;
}

std::vector<Triangle> copyTriangles(const Polyhedron& polyhedron) {
    return {polyhedron.triangles().begin(), polyhedron.triangles().end()};
}

}  // namespace

Aabb transformed(const Aabb& box, const btTransform& pose) {
    return Aabb::FromCE(pose * box.Center(), pose.getBasis().absolute() * box.Extents());
}

Shape Shape::round(const btVector3& from, const btVector3& to, float radius) {
    Shape shape;
    shape.pose.setOrigin((from + to) * 0.5f);
    shape.half = (to - from) * 0.5f;
    shape.radius = radius;
    return shape;
}

Shape Shape::box(const btTransform& pose, const btVector3& half) {
    Shape shape;
    shape.kind = Kind::Box;
    shape.pose = pose;
    // Callers may pass negative sizes, as from a mirroring scale.
    shape.half = half.absolute();
    return shape;
}

Shape Shape::of(const Polyhedron& polyhedron) {
    Shape shape;
    shape.kind = polyhedron.isConvex() ? Kind::Hull : Kind::Mesh;
    shape.corners = polyhedron.hullCorners();
    // Only a pointer is kept, so the polyhedron must outlive the shape and its copies.
    shape.polyhedron = &polyhedron;
    return shape;
}

Shape Shape::movedBy(const btVector3& offset) const {
    Shape moved = *this;
    moved.pose.getOrigin() += offset;
    return moved;
}

Aabb Shape::localBox() const {
    return polyhedron != nullptr ? polyhedron->box() : padded(Aabb::FromCE({0, 0, 0}, half.absolute()), radius);
}

Aabb Shape::worldBox() const {
    if (kind == Kind::Round) {
        // Turning the core line before padding keeps the box tight. A sphere of radius 1 turned by
        // 45 degrees keeps extents of 1, where turning its local box would give 1.41.
        return padded(Aabb::FromCE(pose.getOrigin(), (pose.getBasis() * half).absolute()), radius);
    }
    return transformed(localBox(), pose);
}

float Shape::thickness() const {
    const btVector3 extents = localBox().Extents();
    return extents[extents.minAxis()];
}

std::vector<Triangle> Shape::worldTriangles() const {
    std::vector<Triangle> triangles;
    if (kind == Kind::Box) {
        triangles = boxTriangles(half);
    } else if (kind == Kind::Round) {
        triangles = copyTriangles(Polyhedron(roundOutline(*this)));
    } else {
        triangles = copyTriangles(*polyhedron);
    }
    for (Triangle& triangle : triangles) {
        for (btVector3& corner : triangle) {
            corner = pose * corner;
        }
    }
    return triangles;
}

}  // namespace physics
