#pragma once

#include "platform/render/pipeline/shadow_pass.h"
#include "platform/render/pipeline/studio.h"

namespace render {

/// Makes a frame of the previews, the cameras and the overlays.
class Compositor {
public:
    FrameStats drawFrame(bool smooth);
    /// Lets go of what served only the last scene's pictures, before the next scene takes its memory.
    void onSceneChange() { device_.releaseTextureSamples(); }

private:
    void drawPreviews();
    void drawCamera(const Camera& camera, std::span<const Stage::PlacedMesh> meshes);
    void drawOverlays();

    Device device_;
    Studio studio_;
    ShadowPass shadowPass_;
    ScenePass scenePass_;
    DrawList overlay_;
};

/// What a camera sees of these meshes and of the stage.
Shot shotOf(const Camera& camera, std::span<const Stage::PlacedMesh> meshes);

}  // namespace render
