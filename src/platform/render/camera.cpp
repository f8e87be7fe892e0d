/*
 * Keeps the list of running cameras and converts points between the world, the viewport and the
 * screen. The conversions and the lens all rest on `halfViewAt`, the half extent of the view at a
 * distance, and screen points pass through viewport fractions in both directions.
 */
#include "platform/render/camera.h"

#include "platform/core/screen.h"
#include "platform/render/pipeline/view.h"
#include "platform/render/stage.h"

COMPONENT(render::Camera, Component) {
    FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, mask, viewport, target, backdrop,
           background, shadows);
}

namespace render {
namespace {

constexpr float kTiny = 1e-5f;

// Keeps divisors from being zero. Larger negative values pass unchanged, so a negative
// `orthographicSize` still turns the picture over.
float awayFromZero(float value) { return std::abs(value) < kTiny ? kTiny : value; }

}  // namespace

Ref<Camera> Camera::main() {
    for (Camera* camera : stage().cameras) {
        if (camera->object().hasTag("MainCamera")) return camera;
    }
    return {};
}

void Camera::onEnable() { stage().cameras.push_back(this); }

void Camera::onDisable() { std::erase(stage().cameras, this); }

Vec4 Camera::pixelRect() const {
    const Vec2 whole(target ? target->pixelSize() : screen::size());
    // On a screen of 1920 by 1080, a viewport of (0.5, 0, 0.5, 1) gives (960, 0, 960, 1080).
    return viewport * Vec4(whole, whole);
}

float Camera::aspect() const {
    const Vec4 rect = pixelRect();
    return rect.z > 0 && rect.w > 0 ? rect.z / rect.w : 1;
}

Vec2 Camera::halfViewAt(float distance) const {
    // In perspective the height grows with the distance: at 60 degrees and 10 units it is about
    // 5.77. An orthographic view ignores the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * math::kDegToRad / 2);
    return Vec2(aspect(), 1) * awayFromZero(height);
}

Mat4 Camera::viewMatrix() const { return viewMatrixOf(object().position(), object().rotation()); }

Lens Camera::lens() const { return {halfViewAt(1), nearClip, farClip, orthographic}; }

Mat4 Camera::projectionMatrix() const { return projectionOf(lens()); }

Frustum Camera::frustum() const { return Frustum::of(projectionMatrix() * viewMatrix()); }

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = object().directionToLocal(point - object().position());
    // The centre of the view comes out as 0.5. A point behind the camera has a negative z, which
    // callers must check, since x and y alone do not show it.
    return {Vec2(local) / halfViewAt(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * halfViewAt(point.z), point.z);
    return object().position() + object().directionToWorld(local);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec4 rect = pixelRect();
    const Vec3 fraction = worldToViewport(point);
    return {rect.x + fraction.x * rect.z, rect.y + fraction.y * rect.w, fraction.z};
}

Vec2 Camera::screenToViewport(Vec2 point) const {
    const Vec4 rect = pixelRect();
    return (point - Vec2(rect)) / Vec2(awayFromZero(rect.z), awayFromZero(rect.w));
}

Vec3 Camera::screenToWorld(Vec3 point) const { return viewportToWorld({screenToViewport(point), point.z}); }

Ray Camera::viewportRay(Vec2 point) const {
    // Orthographic rays are all parallel; perspective rays spread from the camera's position
    // through the point at distance 1.
    const Vec3 ahead = orthographic ? math::kForward : Vec3((point * 2.0f - 1.0f) * halfViewAt(1), 1);
    return {viewportToWorld({point, nearClip}), object().directionToWorld(math::normalized(ahead))};
}

Ray Camera::screenRay(Vec2 point) const { return viewportRay(screenToViewport(point)); }

}  // namespace render
