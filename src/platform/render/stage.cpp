/*
 * Keeps the mesh renderers in a packed list, where each knows its own place, and refreshes their
 * world bounds when asked.
 */
#include "platform/render/stage.h"

SYSTEM(render::Stage);

namespace render {

void Stage::add(MeshRenderer& renderer) {
    renderer.place_ = static_cast<int>(meshes_.size());
    meshes_.push_back({&renderer});
}

void Stage::remove(MeshRenderer& renderer) {
    if (renderer.place_ < 0) return;
    meshes_.back().renderer->place_ = renderer.place_;
    // The last entry fills the gap, so removal takes no search but changes the order.
    meshes_[renderer.place_] = meshes_.back();
    meshes_.pop_back();
    renderer.place_ = -1;
}

const std::vector<Stage::PlacedMesh>& Stage::placeMeshes() {
    for (PlacedMesh& placed : meshes_) {
        MeshRenderer& renderer = *placed.renderer;
        if (!renderer.mesh) continue;
        renderer.guarded("drawing", [&] {
            const Bounds& local = renderer.mesh->bounds();
            const std::uint32_t version = renderer.object().poseVersion();
            const bool sameShape = local.min == placed.localBounds.min && local.max == placed.localBounds.max;
            // Bounds are worked out again only after the mesh's own bounds or the object's pose
            // has changed.
            if (sameShape && version == placed.poseVersion) return;
            placed = {&renderer, local.transformed(renderer.object().worldMatrix()), local, version};
        });
    }
    return meshes_;
}

}  // namespace render
