/*
 * Collects triangles from an indexed mesh or from the convex hull of points, then files them in a
 * box tree. The tree points into `triangles_`, so that list must be complete before `index` runs
 * and must not grow afterwards.
 */
#include "platform/physics/geometry/polyhedron.h"

#include <LinearMath/btConvexHullComputer.h>

namespace physics {

Polyhedron::Polyhedron(std::span<const btVector3> points, std::span<const std::uint32_t> indices) {
    // One or two leftover indices are ignored: seven make two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        addTriangle(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
    }
    index(points);
}

Polyhedron::Polyhedron(std::span<const btVector3> points) {
    if (points.empty()) {
        return;
    }
    btConvexHullComputer hull;
    hull.compute(&points.front().x(), sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i) {
        // Takes the given points themselves, not the computer's rounded copies.
        hullCorners_.push_back(points[hull.original_vertex_index[i]]);
    }
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* edge = &hull.edges[hull.faces[face]];
        const int first = edge->getSourceVertex();
        // Splits the face into a fan: corners 0, 1, 2, 3 give (0, 1, 2) and (0, 2, 3).
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != first; edge = edge->getNextEdgeOfFace()) {
            addTriangle(hullCorners_[first], hullCorners_[edge->getSourceVertex()],
                        hullCorners_[edge->getTargetVertex()]);
        }
    }
    index(points);
}

void Polyhedron::addTriangle(const btVector3& a, const btVector3& b, const btVector3& c) {
    // A triangle without area has no normal to hit.
    if (!(b - a).cross(c - a).fuzzyZero()) {
        triangles_.push_back({a, b, c});
    }
}

void Polyhedron::index(std::span<const btVector3> points) {
    if (!points.empty()) {
        box_ = Aabb::FromPoints(points.data(), static_cast<int>(points.size()));
    }
    for (Triangle& triangle : triangles_) {
        tree_.insert(Aabb::FromPoints(triangle.data(), 3), &triangle);
    }
    tree_.balance();
}

}  // namespace physics
