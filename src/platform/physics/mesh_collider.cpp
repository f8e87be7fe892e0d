/*
 * Gives mesh colliders their shapes, building one polyhedron for each mesh, convexity and rounded
 * scale and sharing it among the colliders that need it. Each collider holds its polyhedron
 * through `shape_`, while the class-wide map holds only weak pointers, so a polyhedron goes away
 * with its last user.
 */
#include <algorithm>
#include <map>

#include "platform/physics/colliders.h"
#include "platform/physics/geometry/convert.h"
#include "platform/physics/geometry/shape.h"
#include "platform/render/mesh.h"

COMPONENT(physics::MeshCollider, physics::Collider) { FIELDS(mesh, convex); }

namespace physics {

/// The polyhedron of one mesh at one scale.
struct MeshShape {
    /// The mesh, whether it is convex, and its scale in thousandths.
    using Key = std::tuple<const render::Mesh*, bool, int, int, int>;

    Key key;
    Shared<render::Mesh> mesh;  ///< Held so that no other mesh can take its address.
    std::unique_ptr<Polyhedron> polyhedron;
};

namespace {

constexpr float kScaleSteps = 1000;

ClassWide<std::map<MeshShape::Key, std::weak_ptr<const MeshShape>>> shapesInUse;

std::unique_ptr<Polyhedron> makePolyhedron(const render::Geometry& geometry, bool convex, Vec3 scale) {
    std::vector<btVector3> points;
    for (const Vec3& position : geometry.positions) points.push_back(toBullet(position * scale));
    if (convex) return std::make_unique<Polyhedron>(points);
    std::vector<std::uint32_t> indices = geometry.indices;
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // A mirroring scale turns triangles inside out. Reversing the whole list flips each one back:
    // 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    if (mirrored) std::ranges::reverse(indices);
    return std::make_unique<Polyhedron>(points, indices);
}

std::shared_ptr<const MeshShape> sharedShape(const MeshShape::Key& key, const Shared<render::Mesh>& mesh, Vec3 scale) {
    // Looking up an unknown key inserts an empty entry. The sweep below removes it along with the
    // expired ones, and the finished shape is then stored anew.
    if (auto known = (*shapesInUse)[key].lock()) return known;
    std::erase_if(*shapesInUse, [](const auto& entry) { return entry.second.expired(); });
    const bool convex = std::get<bool>(key);
    auto made =
        std::make_shared<const MeshShape>(MeshShape{key, mesh, makePolyhedron(mesh->geometry(), convex, scale)});
    (*shapesInUse)[key] = made;
    return made;
}

}  // namespace

void MeshCollider::onLoaded() {
    if (!mesh) raiseError("a mesh collider needs a mesh");
}

Shape MeshCollider::shapeAt(Vec3 scale) const {
    if (!mesh) return {};
    const Vec3 steps = scale * kScaleSteps;
    // Rounding lets nearly equal scales share: 1.0 and 1.0004 both give 1000.
    const MeshShape::Key key{mesh.get(), convex, math::roundToInt(steps.x), math::roundToInt(steps.y),
                             math::roundToInt(steps.z)};
    if (!shape_ || shape_->key != key) shape_ = sharedShape(key, mesh, scale);
    // The result points into the polyhedron that `shape_` holds, so it must not be used after the
    // last holder lets go.
    return Shape::of(*shape_->polyhedron);
}

}  // namespace physics
