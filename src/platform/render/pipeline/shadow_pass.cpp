#include "platform/render/pipeline/shadow_pass.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/render/pipeline/placed_shape.h"

namespace render {
namespace {

constexpr float kAhead = 0.33f;    ///< How far ahead of the camera the map's centre lies, as a part of its width.
constexpr float kHalfDepth = 250;  ///< Metres towards the sun and away from it.
constexpr float kSmallestCaster = 0.012f;  ///< Size over distance from the camera.

/// Whether the shadow of a box can fall into a view.
bool shadowReaches(const Frustum& frustum, const Bounds& bounds, Vec3 sunlight) {
    return std::ranges::none_of(frustum.planes, [&](const Plane& plane) {
        const bool outside = plane.distanceTo(bounds.center()) < -math::dot(glm::abs(plane.normal), bounds.extents());
        return outside && math::dot(plane.normal, sunlight) <= 0;
    });
}

}  // namespace

View sunViewFor(const View& camera, Vec3 toSun, float reach) {
    const Quat rotation = math::lookRotation(-toSun);
    const Vec3 center = camera.from.position + camera.from.forward * (reach * kAhead);
    // Moving by whole texels keeps the edges of shadows from crawling.
    const float texel = reach / Device::kShadowMapSide;
    const Vec3 snapped = rotation * (glm::round(math::inverse(rotation) * center / texel) * texel);
    return {snapped, rotation, {Vec2(reach / 2), -kHalfDepth, kHalfDepth, true}, Device::kShadowMapSide};
}

void ShadowPass::draw(Device& device, const View& sun, const View& camera, LayerMask mask,
                      std::span<const Stage::PlacedMesh> meshes) {
    const auto matters = [&](const Bounds& bounds) {
        return sun.frustum.touches(bounds) && shadowReaches(camera.frustum, bounds, sun.from.forward);
    };
    casters_.clear();
    for (const Stage::PlacedMesh& placed : meshes) {
        if (!matters(placed.bounds)) continue;
        const MeshRenderer& renderer = *placed.renderer;
        if (!renderer.castShadows || !renderer.mesh || !mask.has(renderer.object().layer())) continue;
        const float distance = camera.distanceTo(placed.bounds);
        if (renderer.drawDistance > 0 && distance > renderer.drawDistance) continue;
        if (math::length(placed.bounds.size()) < distance * kSmallestCaster) continue;

        const PlacedShape shape(renderer, sun, 0);
        const bool sprawling = shape.isSprawling(placed.bounds, 0);
        for (const PreparedMesh::Cluster& cluster : shape.mesh.clusters) {
            const Material& material = renderer.materialOf(cluster.slot);
            if (material.blend != Blend::Opaque || (sprawling && !matters(shape.boundsOf(cluster)))) continue;
            const auto facesSun = [&](const auto& face) { return shape.shows(face, material.doubleSided); };
            shape.copy(cluster, casters_, facesSun, [](auto& /*vertex*/, auto& /*source*/) {});
        }
    }
    casters_.closeRun(nullptr);
    device.beginShadowMap();
    device.draw(casters_, {Layering::ShadowCaster, sun.viewProjection});
}

}  // namespace render
