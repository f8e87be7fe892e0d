/*
 * Ties a box in the scene to a walkable mesh that starts out unbaked. Enabling a surface builds
 * its mesh and enters it with the Crowd, and the two free functions ask the Crowd to answer for
 * the scene as a whole.
 */
#include "platform/navigation/surface.h"

#include "platform/navigation/crowd.h"
#include "platform/navigation/tiled_mesh.h"
#include "platform/physics/queries.h"

COMPONENT(nav::Surface, Component) {
    FIELDS(center, size, layers);
    OPERATIONS(bakedTiles);
}

namespace nav {
namespace {

// At 12.8 m a tile this gives at most 126 tiles a side, or 15876, which fits the 16384 of
// kMostTiles.
constexpr float kWidest = 1600;
// With the headroom that bakeTile adds, 401.8 m / 0.05 m is 8036 levels, within the 8191 that a
// Recast span can hold.
constexpr float kTallest = 400;

}  // namespace

void Surface::onLoaded() {
    if (std::min({size.x, size.y, size.z}) <= 0 || std::max(size.x, size.z) > kWidest || size.y > kTallest) {
        raiseError(fmt::format("size must be positive, and at most {} wide and {} high", kWidest, kTallest));
    }
}

void Surface::onEnable() {
    // The box and the layer mask are copied here: moving the object or changing the fields later
    // reaches the mesh only when the surface is enabled again.
    mesh_ = std::make_shared<TiledMesh>(area(), [mask = layers](const Bounds& box, const ShapeVisitor& visit) {
        physics::forEachStaticShape(box, mask, visit);
    });
    systemOf<Crowd>().add(*this);
}

void Surface::onDisable() {
    // Leaves the Crowd while the mesh still exists, because bounds() calls mesh() on the surfaces
    // listed there.
    systemOf<Crowd>().remove(*this);
    mesh_.reset();
}

int Surface::bakedTiles() const { return mesh_ ? mesh_->bakedTiles() : 0; }

std::optional<Vec3> sample(Vec3 point, float reach) {
    const std::optional<Crowd::Seat> seat = systemOf<Crowd>().findSeat(point, reach);
    return seat ? std::optional(seat->place.point) : std::nullopt;
}

Bounds bounds() {
    const std::vector<Surface*>& surfaces = systemOf<Crowd>().surfaces();
    Bounds all = surfaces.empty() ? Bounds{} : surfaces.front()->mesh().area();
    for (const Surface* surface : surfaces) all.include(surface->mesh().area());
    return all;
}

}  // namespace nav
