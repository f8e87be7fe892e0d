#pragma once

#include <vector>

#include "platform/core/system.h"
#include "platform/render/camera.h"
#include "platform/render/drawer.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture.h"
#include "platform/render/sky.h"

namespace render {

/// The running components that have a part in the picture. They enter and leave by themselves.
class Stage : public System {
public:
    /// A mesh renderer, with its bounds as they were when last worked out.
    struct PlacedMesh {
        MeshRenderer* renderer = nullptr;
        Bounds bounds;
        Bounds localBounds;
        std::uint32_t poseVersion = 0;
    };

    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);
    /// Brings the bounds up to date.
    const std::vector<PlacedMesh>& placeMeshes();
    const Environment& environment() const { return environments.empty() ? plain_ : *environments.back(); }

    // In the order of enabling.
    std::vector<Camera*> cameras;
    std::vector<Drawer*> drawers;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    std::vector<PreviewPlayer*> previews;

    Shared<Sky> chosenSky;  ///< By `setSky`.

private:
    void onSceneChange() override { chosenSky = nullptr; }

    std::vector<PlacedMesh> meshes_;
    Environment plain_;
};

inline Stage& stage() { return systemOf<Stage>(); }

}  // namespace render
