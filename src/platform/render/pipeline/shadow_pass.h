#pragma once

#include "platform/render/pipeline/device.h"
#include "platform/render/pipeline/view.h"
#include "platform/render/stage.h"

namespace render {

/// The sun's view of the ground just ahead of a camera, `reach` metres wide.
View sunViewFor(const View& camera, Vec3 toSun, float reach);

/// Draws the shadow map.
class ShadowPass {
public:
    void draw(Device& device, const View& sun, const View& camera, LayerMask mask,
              std::span<const Stage::PlacedMesh> meshes);

private:
    DrawList casters_;
};

}  // namespace render
