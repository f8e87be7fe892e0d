#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer.h"

/// Circles its object slowly around a vehicle, or as the pointer drags, and eases the main camera's view to 48 degrees.
class CameraRotator : public Component {
public:
    Ref<Object> vehicleRoot;
    float cameraRotateSpeed = 5;
    float x = 0;                   ///< Degrees a frame.
    float y = 0;                   ///< Has no effect.
    int currentVehicleNumber = 0;  ///< Has no effect.

private:
    void onFrame() override;

    DESCRIBED(CameraRotator);
};

/// Turns its object while the pointer drags its collider.
class TouchRot : public Component, public ui::PointerListener {
public:
    float rotSpeed = 0;

    void onPointerDrag(const ui::PointerEvent& event) override;

    DESCRIBED(TouchRot);
};

/// A `TouchRot` with a speed to start with.
class TouchRotateObject : public Component, public ui::PointerListener {
public:
    float rotateSpeed = 5;

    void onPointerDrag(const ui::PointerEvent& event) override;

    DESCRIBED(TouchRotateObject);
};

/// Circles a target while looking at it.
class SelectionCam : public Component {
public:
    Ref<Object> target;
    float speed = 0;  ///< Metres a second.

private:
    void onFrame() override;

    DESCRIBED(SelectionCam);
};
