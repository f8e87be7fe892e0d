/*
 * Draws a frame in a fixed order: playing previews, then cameras, then overlays on top of the
 * views. Each camera with a visible area becomes a Shot, which bundles its view, lighting, haze
 * and sun, and the shadow and scene passes draw from that. They all share one device, whose
 * current framebuffer changes along the way, so the order of calls matters.
 */
#include "platform/render/pipeline/compositor.h"

#include <algorithm>

#include "platform/core/screen.h"

namespace render {
namespace {

constexpr float kLatestHazeStart = 0.6f;  ///< As a part of the distance at which the view ends.
constexpr float kOverlayDepth = 1e5f;

std::optional<Color> clearColorOf(const Camera& camera) {
    if (camera.backdrop == Backdrop::Nothing) return std::nullopt;
    return camera.backdrop == Backdrop::Sky ? currentSky().horizon : camera.background;
}

}  // namespace

Shot shotOf(const Camera& camera, std::span<const Stage::PlacedMesh> meshes) {
    const Environment& environment = stage().environment();
    const bool outdoors = !camera.orthographic && camera.backdrop == Backdrop::Sky;
    Lens lens = camera.lens();
    if (outdoors) lens.farClip = std::min(lens.farClip, environment.hazeEnd);

    const View view(camera.object().position(), camera.object().rotation(), lens, camera.pixelRect().w);
    Shot shot{view, Lighting::ofScene(camera.mask), meshes, stage().drawers, camera.mask, camera.layerCullDistances};
    if (outdoors) {
        shot.sky = &currentSky();
        // Haze starts at 60 % of the view's end at the latest, so that far things fade before they
        // are cut off. With hazeStart 200 and a far clip of 100, it runs from 60 to 100.
        const float start = std::min(environment.hazeStart, lens.farClip * kLatestHazeStart);
        shot.haze = Haze{rgbOf(shot.sky->horizon), start, lens.farClip};
    }
    if (camera.shadows && !camera.orthographic && !camera.target && environment.shadowDistance > 0) {
        shot.sun = sunViewFor(view, shot.lighting.toSun, environment.shadowDistance);
    }
    return shot;
}

FrameStats Compositor::drawFrame(bool smooth) {
    device_.beginFrame(smooth);
    drawPreviews();
    std::vector<Camera*> cameras = stage().cameras;
    // False sorts before true, so cameras with a target texture go first and the screen's cameras
    // can show this frame's result. Equal depths keep the stage's order.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
    if (!cameras.empty()) {
        const std::vector<Stage::PlacedMesh>& meshes = stage().placeMeshes();
        for (const Camera* camera : cameras) drawCamera(*camera, meshes);
    }
    drawOverlays();
    return device_.stats;
}

void Compositor::drawPreviews() {
    for (const PreviewPlayer* player : stage().previews) {
        if (player->isPlaying() && player->clip && player->target) {
            studio_.shoot(device_, *player->clip, player->time(), *player->target);
        }
    }
}

void Compositor::drawCamera(const Camera& camera, std::span<const Stage::PlacedMesh> meshes) {
    const Vec4 rect = camera.pixelRect();
    if (rect.z < 1 || rect.w < 1) return;
    const Shot shot = shotOf(camera, meshes);
    if (shot.sun) shadowPass_.draw(device_, *shot.sun, shot.view, shot.mask, meshes);
    scenePass_.gather(shot);
    // beginView picks the framebuffer that submit draws into, so shadows and textures must be
    // ready before it.
    for (const Texture* texture : scenePass_.textures()) studio_.develop(device_, texture);
    device_.beginView(camera.target.get(), rect, clearColorOf(camera));
    scenePass_.submit(device_, shot);
    if (camera.target) device_.finishTexture(*camera.target);
}

void Compositor::drawOverlays() {
    std::vector<Drawer*> overlays;
    std::ranges::copy_if(stage().drawers, std::back_inserter(overlays), &Drawer::isOverlay);
    std::ranges::stable_sort(overlays, {}, &Drawer::sortingOrder);
    overlay_.clear();
    for (Drawer* drawer : overlays) addDrawer(overlay_, *drawer, {});
    for (const DrawList::Run& run : overlay_.runs) studio_.develop(device_, run.texture);

    // One unit is one pixel: on an 800 x 600 screen the centre is (400, 300) and the view spans 0
    // to 800 by 0 to 600.
    const Vec2 half = Vec2(screen::size()) / 2.0f;
    const View view({half, 0}, math::kNoRotation, {half, -kOverlayDepth, kOverlayDepth, true}, 2 * half.y);
    device_.beginOverlay();
    device_.draw(overlay_, {Layering::Overlay, view.viewProjection});
}

}  // namespace render
