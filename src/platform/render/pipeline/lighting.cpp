/*
 * Gathers the light that the painters read, either from the current sky and the running lights or
 * as a fixed studio set that turns with the camera.
 */
#include "platform/render/pipeline/lighting.h"

#include "platform/render/stage.h"

namespace render {
namespace {

constexpr Vec3 kDefaultSunAngles{50, -35, 0};
constexpr Vec3 kStudioSunAngles{35, 35, 0};  ///< From the camera's own axes.
constexpr Vec3 kStudioSun{0.46f, 0.42f, 0.34f};
constexpr Vec3 kStudioSky{0.72f, 0.75f, 0.84f};
constexpr Vec3 kStudioGround{0.52f, 0.52f, 0.6f};

}  // namespace

Lighting Lighting::ofScene(LayerMask mask) {
    const Sky& sky = currentSky();
    // These angles give the sun's direction when no light of kind Sun is running; such a light
    // overwrites it below.
    Lighting lighting{math::euler(kDefaultSunAngles) * -math::kForward, rgbOf(sky.sunlight), rgbOf(sky.skylight),
                      rgbOf(sky.groundlight)};
    for (const Light* light : stage().lights) {
        const Vec3 color = rgbOf(light->color) * light->intensity;
        // A sun counts whatever its layer or range, and with several suns the last in the list
        // wins.
        if (light->kind == LightKind::Sun) {
            lighting.toSun = -light->object().forward();
            lighting.sun = rgbOf(sky.sunlight) * color;
        } else if (light->intensity > 0 && light->range > 0 && mask.has(light->object().layer())) {
            // The range must be above zero, as the fall-off in `MeshPainter::lampLight` divides by
            // it.
            lighting.lamps.push_back({light->object().position(), color, light->range});
        }
    }
    return lighting;
}

Lighting Lighting::ofStudio(Quat cameraRotation) {
    return {cameraRotation * math::euler(kStudioSunAngles) * -math::kForward, kStudioSun, kStudioSky, kStudioGround};
}

}  // namespace render
