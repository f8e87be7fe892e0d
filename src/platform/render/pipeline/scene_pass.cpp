/*
 * Sorts a shot's meshes and drawers into lists and hands them to the device. `gather` takes solid
 * meshes from near to far, so that the near ones fill `occlusion_` and later ones can be skipped,
 * then the sky, then see-through things from far to near. `submit` draws the results and must get
 * the shot that was gathered, since shadowed batches read its sun. Batches, lists and occlusion
 * live on between shots and are emptied by the next `gather`.
 */
#include "platform/render/pipeline/scene_pass.h"

#include <algorithm>

#include "platform/render/pipeline/mesh_painter.h"
#include "platform/render/pipeline/sky_dome.h"

namespace render {
namespace {

using Faces = MeshPainter::Faces;

/// Wide meshes, such as the ground, come after what stands on them, though they are as near.
constexpr float kDistancePerWidth = 0.25f;

// A limit of zero or less means no limit.
bool isBeyond(float distance, float limit) { return limit > 0 && distance > limit; }

bool showsLayer(const Shot& shot, int layer, float distance) {
    return shot.mask.has(layer) && !isBeyond(distance, shot.layerCullDistances[layer]);
}

// Measured along the view direction, not as a straight distance, so it is negative behind the
// viewer.
float depthOf(const View& view, const Bounds& bounds) {
    return math::dot(bounds.center() - view.from.position, view.from.forward);
}

}  // namespace

void addDrawer(DrawList& list, Drawer& drawer, const Viewpoint& from) {
    drawer.guarded("drawing", [&] { drawer.draw(list, from); });
    // Drawers share one list, so a style left behind would carry over to the next one.
    list.style = {};
}

void ScenePass::gather(const Shot& shot) {
    // Sets the count back but keeps the batches, whose lists are then reused.
    batchesUsed_ = 0;
    seeThroughItems_.clear();
    seeThrough_.clear();
    sky_.clear();
    occlusion_.reset(shot.view);

    findMeshes(shot);
    std::ranges::sort(meshesInView_, {}, &Item::turn);
    // This also notes the meshes with see-through parts, so it must run before `seeThroughItems_`
    // is sorted.
    for (const Item& item : meshesInView_) addSolidParts(shot, item);
    if (shot.sky) addSky(sky_, *shot.sky, shot.view, shot.lighting.toSun, timing::now());

    findDrawers(shot);
    // For items of equal order the farthest comes first, as `turn` is the negative depth: -30 goes
    // before -5. The stable sort keeps ties in the order they were added, so they do not swap from
    // one picture to the next.
    std::ranges::stable_sort(seeThroughItems_, {}, [](const Item& item) { return std::pair(item.order(), item.turn); });
    for (const Item& item : seeThroughItems_) addSeeThrough(shot, item);
}

void ScenePass::findMeshes(const Shot& shot) {
    meshesInView_.clear();
    for (const Stage::PlacedMesh& placed : shot.meshes) {
        if (!shot.view.frustum.touches(placed.bounds)) continue;
        const float distance = shot.view.distanceTo(placed.bounds);
        if (shot.view.isSpeck(placed.bounds, distance)) continue;
        const MeshRenderer& renderer = *placed.renderer;
        if (!renderer.mesh || isBeyond(distance, renderer.drawDistance)) continue;
        if (!showsLayer(shot, renderer.object().layer(), distance)) continue;
        const float width = math::length(math::flat(placed.bounds.size()));
        // A ground 40 metres across is sorted as if it were 10 metres farther away. The item
        // points at the shot's own entry, which must stay in place until `gather` is done.
        meshesInView_.push_back({distance + width * kDistancePerWidth, &placed});
    }
}

void ScenePass::findDrawers(const Shot& shot) {
    for (Drawer* drawer : shot.drawers) {
        if (drawer->isOverlay()) continue;
        const Bounds bounds = drawer->bounds();
        // A drawer with empty bounds cannot be tested against the frustum, so it is kept.
        const bool knowsItsSize = bounds.min != bounds.max;
        if (knowsItsSize && !shot.view.frustum.touches(bounds)) continue;
        if (!showsLayer(shot, drawer->object().layer(), shot.view.distanceTo(bounds))) continue;
        seeThroughItems_.push_back({-depthOf(shot.view, bounds), nullptr, drawer});
    }
}

bool ScenePass::isHidden(const Shot& shot, const Bounds& bounds) const {
    // Orthographic views have the same w everywhere, so nearness would say nothing about depth.
    return !shot.view.lens.orthographic && occlusion_.hides(bounds);
}

void ScenePass::addSolidParts(const Shot& shot, const Item& item) {
    const Bounds& whole = item.mesh->bounds;
    // Leaving here drops the see-through parts too, as they have not been noted yet.
    if (isHidden(shot, whole)) return;
    const float distance = shot.view.distanceTo(whole);
    const PlacedShape shape(*item.mesh->renderer, shot.view, distance);
    const MeshPainter painter(shape, whole, shot.view, shot.lighting);
    const bool sprawling = shape.isSprawling(whole, distance);
    bool hasSeeThrough = false;

    // Goes backwards like `PlacedShape::copy`, so details that come after their surface in the
    // mesh are drawn before it.
    for (auto next = shape.mesh.clusters.rbegin(); next != shape.mesh.clusters.rend(); ++next) {
        const PreparedMesh::Cluster& cluster = *next;
        const Material& material = shape.renderer.materialOf(cluster.slot);
        if (material.blend != Blend::Opaque) {
            // See-through clusters wait until the solid ones are done; the mesh is queued once,
            // however many it has.
            hasSeeThrough = true;
            continue;
        }
        // The bounds of the whole mesh have passed both tests already, so the smaller ones are
        // worked out for sprawling meshes alone.
        const Bounds bounds = sprawling ? shape.boundsOf(cluster) : whole;
        if (sprawling && (!shot.view.frustum.touches(bounds) || isHidden(shot, bounds))) continue;
        DrawList& plain = batchFor(material.texture.get(), false);
        // Splits the cluster so that just the faces turned to the sun pay for the shadow map.
        // Unlit materials and clusters outside the sun's frustum go whole into the plain batch.
        if (shot.sun && !material.unlit && shot.sun->frustum.touches(bounds)) {
            painter.paint(cluster, material, Faces::Averted, plain);
            painter.paint(cluster, material, Faces::Sunward, batchFor(material.texture.get(), true));
        } else {
            painter.paint(cluster, material, Faces::All, plain);
        }
        // Comes after the cluster's own test, so its faces can hide later clusters and meshes but
        // not itself.
        if (!shot.view.lens.orthographic) occlusion_.addLargeFaces(shape, cluster, distance);
    }
    if (hasSeeThrough) seeThroughItems_.push_back({-depthOf(shot.view, whole), item.mesh});
}

void ScenePass::addSeeThrough(const Shot& shot, const Item& item) {
    if (item.drawer) {
        addDrawer(seeThrough_, *item.drawer, shot.view.from);
        return;
    }
    const PlacedShape shape(*item.mesh->renderer, shot.view, shot.view.distanceTo(item.mesh->bounds));
    const MeshPainter painter(shape, item.mesh->bounds, shot.view, shot.lighting);
    for (const PreparedMesh::Cluster& cluster : shape.mesh.clusters) {
        const Material& material = shape.renderer.materialOf(cluster.slot);
        if (material.blend != Blend::Opaque) painter.paint(cluster, material, Faces::All, seeThrough_);
    }
}

// Keeps one batch for each pair of texture and shadowing. A batch from an earlier shot may be
// handed out again, so its texture, flag and list are set anew.
DrawList& ScenePass::batchFor(const Texture* texture, bool shadowed) {
    for (std::size_t index = 0; index < batchesUsed_; ++index) {
        Batch& batch = batches_[index];
        if (batch.texture == texture && batch.shadowed == shadowed) return batch.list;
    }
    if (batchesUsed_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchesUsed_++];
    batch.texture = texture;
    batch.shadowed = shadowed;
    batch.list.clear();
    return batch.list;
}

// A texture can appear more than once, for instance from its plain and its shadowed batch, and an
// entry is null where a material has no texture.
std::vector<const Texture*> ScenePass::textures() const {
    std::vector<const Texture*> used;
    for (std::size_t index = 0; index < batchesUsed_; ++index) used.push_back(batches_[index].texture);
    for (const DrawList::Run& run : seeThrough_.runs) used.push_back(run.texture);
    return used;
}

void ScenePass::submit(Device& device, const Shot& shot) const {
    const Mat4& viewProjection = shot.view.viewProjection;
    for (std::size_t index = 0; index < batchesUsed_; ++index) {
        DrawSettings settings{Layering::Solid, viewProjection, shot.haze};
        // Batches become shadowed only when the shot has a sun, so the pointer is set here.
        if (batches_[index].shadowed) settings.shadowProjection = shot.sun->viewProjection;
        device.draw(batches_[index].list, settings);
    }
    // The sky has to be there before see-through things are blended over it; it is drawn without
    // haze.
    device.draw(sky_, {Layering::Backdrop, viewProjection});
    device.draw(seeThrough_, {Layering::SeeThrough, viewProjection, shot.haze});
}

}  // namespace render
