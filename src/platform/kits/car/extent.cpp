/*
 * Grows one box over the bounds of the renderers, starting from the first renderer's own box,
 * since starting from an empty box at the origin would stretch the result.
 */
#include "platform/kits/car/extent.h"

#include <algorithm>
#include <optional>

#include "platform/render/mesh_renderer.h"

namespace kits {

float largestExtent(const Object& object) {
    std::optional<Bounds> all;
    for (const Ref<render::MeshRenderer>& renderer : object.getAllInChildren<render::MeshRenderer>()) {
        if (!all) all = renderer->bounds();
        all->include(renderer->bounds());
    }
    const Vec3 extents = all ? all->extents() : math::kZero;
    return std::max({extents.x, extents.y, extents.z});
}

}  // namespace kits
