/*
 * Moves preview cameras and turns models from pointer movement or elapsed time. The rotator eases
 * its speed between frames, while the drag listeners turn at once by the distance dragged.
 */
#include "shell/shop/preview_cameras.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kLargestAxis = 2;
/// What stands in for the pointer's axis while nothing is held.
constexpr float kIdleAxis = 0.02f;
constexpr float kHeldEasing = 5;
constexpr float kIdleEasing = 10;
constexpr float kNarrowView = 48;
constexpr float kWideView = 60;

float pointerAxis() { return input::pointerDelta().x * kAxisPerPixel; }

void turnByDrag(Object& object, const ui::PointerEvent& drag, float speed) {
    // Turning about its own position spins the object in place: a drag of 10 pixels at speed 5
    // gives -10 * 0.1 * 5 = -5 degrees.
    object.rotateAround(object.position(), math::kUp, -drag.delta.x * kAxisPerPixel * speed);
}

}  // namespace

COMPONENT(CameraRotator, Component) { FIELDS(vehicleRoot, cameraRotateSpeed, x, y, currentVehicleNumber); }

void CameraRotator::onFrame() {
    const bool held = input::pointerHeld();
    const float axis = held ? math::clamp(pointerAxis(), -kLargestAxis, kLargestAxis) : kIdleAxis;
    // At speed 5 the idle target is 5 * 0.02 = 0.1 degrees a frame. A hard drag is capped at 5 * 2
    // = 10, which the next line doubles to 20.
    x = math::lerp(x, cameraRotateSpeed * axis, timing::delta() * (held ? kHeldEasing : kIdleEasing));
    object().rotateAround(vehicleRoot->position(), math::kUp, held ? 2 * x : x);

    if (const auto camera = render::Camera::main()) {
        // Holding pulls the view into 48 to 60 degrees at once; otherwise a wider view only eases
        // down.
        if (held) camera->fieldOfView = math::clamp(camera->fieldOfView, kNarrowView, kWideView);
        camera->fieldOfView = math::lerp(camera->fieldOfView, kNarrowView, timing::delta());
    }
}

COMPONENT(TouchRot, Component) { FIELDS(rotSpeed); }

void TouchRot::onPointerDrag(const ui::PointerEvent& event) { turnByDrag(object(), event, rotSpeed); }

COMPONENT(TouchRotateObject, Component) { FIELDS(rotateSpeed); }

void TouchRotateObject::onPointerDrag(const ui::PointerEvent& event) { turnByDrag(object(), event, rotateSpeed); }

COMPONENT(SelectionCam, Component) { FIELDS(target, speed); }

void SelectionCam::onFrame() {
    // Facing the target anew before each sideways move bends the path into a circle.
    object().lookAt(target->position());
    object().translate(math::kRight * speed * timing::delta());
}
