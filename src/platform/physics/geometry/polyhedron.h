#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/geometry/box_tree.h"

namespace physics {

/// Three corners; cross(b - a, c - a) points out of the surface.
using Triangle = std::array<btVector3, 3>;

/// The triangles of a mesh collider, or of the convex hull around a mesh.
class Polyhedron {
public:
    Polyhedron(std::span<const btVector3> points, std::span<const std::uint32_t> indices);

    /// The convex hull of `points`.
    explicit Polyhedron(std::span<const btVector3> points);

    bool isConvex() const { return !hullCorners_.empty(); }
    std::span<const btVector3> hullCorners() const { return hullCorners_; }
    std::span<const Triangle> triangles() const { return triangles_; }
    const BoxTree<Triangle>& tree() const { return tree_; }
    const Aabb& box() const { return box_; }

private:
    void addTriangle(const btVector3& a, const btVector3& b, const btVector3& c);
    void index(std::span<const btVector3> points);

    std::vector<btVector3> hullCorners_;
    std::vector<Triangle> triangles_;
    BoxTree<Triangle> tree_;
    Aabb box_ = Aabb::FromCR({0, 0, 0}, 0);
};

}  // namespace physics
