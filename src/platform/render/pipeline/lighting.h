#pragma once

#include <vector>

#include "platform/render/draw_list.h"

namespace render {

/// The light that falls on a scene.
struct Lighting {
    /// A point light.
    struct Lamp {
        Vec3 position;
        Vec3 color;
        float range = 0;
    };

    /// The scene's sky and the running lights on the layers of `mask`.
    static Lighting ofScene(LayerMask mask);
    /// A fixed, flattering light for a model that is seen with this rotation.
    static Lighting ofStudio(Quat cameraRotation);

    Vec3 toSun;
    Vec3 sun;
    Vec3 sky;
    Vec3 ground;
    std::vector<Lamp> lamps;
};

}  // namespace render
