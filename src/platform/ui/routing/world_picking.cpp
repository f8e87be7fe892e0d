/*
 * Finds the object whose collider lies under a pixel, seen through the running camera of greatest
 * depth there that has no `target`; of equal depths, the later one found wins.
 */
#include "platform/ui/routing/world_picking.h"

#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/ui/area.h"

namespace ui {

Object* colliderAt(Vec2 pixel) {
    Ref<render::Camera> front;
    for (const Ref<render::Camera>& camera : scenes::findAll<render::Camera>()) {
        const Vec4 rect = camera->pixelRect();
        const Area view{{rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w}};
        if (!camera->running() || camera->target || !view.contains(pixel)) continue;
        if (!front || camera->depth >= front->depth) front = camera;
    }
    if (!front) return nullptr;
    const Ray ray = front->screenRay(pixel);
    // Stops at the far clip distance and tests only default layers that the camera's mask
    // includes.
    return physics::raycast(ray.origin, ray.direction, front->farClip, front->mask & physics::kDefaultLayers)
        .object()
        .get();
}

}  // namespace ui
