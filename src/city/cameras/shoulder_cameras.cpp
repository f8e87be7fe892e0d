#include "city/cameras/shoulder_cameras.h"

#include "city/movement/city_manager.h"

COMPONENT(ThirdPersonOrbitCamBasicnew, OrbitCamera) {
    FIELDS(XAxis, YAxis, delta);
    OPERATIONS(OnDrag);
}

COMPONENT(ThirdPersonOrbitCamCustom, ThirdPersonOrbitCamBasicnew) {
    FIELDS(BasicBehaviournew, LookOffset, MaximumDragValue, ResetSpeed, MovmentResetSpeed, FlyingResetSpeed,
           CameraResetTime, isDragging, isPlayerRotated, haveCollider, camYRotation, aimRotation, newAngH,
           RotationHolder);
    OPERATIONS(ResetRotation);
}

void ThirdPersonOrbitCamBasicnew::onEnable() {
    if (player) angleH = player->eulerAngles().y;
}

void ThirdPersonOrbitCamCustom::onCreate() {
    OrbitCamera::onCreate();
    angleV = LookOffset.x;
    camYRotation = math::euler(0, angleH, 0);
    aimRotation = aimedRotation();
}

void ThirdPersonOrbitCamCustom::onEnable() {
    ThirdPersonOrbitCamBasicnew::onEnable();
    aimRotation = aimedRotation();
}

void ThirdPersonOrbitCamCustom::onLateFrame() {
    if (!BasicBehaviournew->IsMoving()) {
        turnBy({math::clamp(delta.x, -MaximumDragValue, MaximumDragValue),
                math::clamp(delta.y, -MaximumDragValue, MaximumDragValue)});
        aimRotation = math::slerp(aimRotation, aimedRotation(), timing::delta() * MovmentResetSpeed);
    } else if (isPlayerRotated) {
        ResetRotation();
    }
    // Cleared once seen, a drag turns the view by its length alone: cleared on physics steps, which come before this
    // in most frames, it would mostly be lost, and used twice in the frames without one.
    if (isDragging) delta = {};
    camYRotation = math::euler(0, angleH, 0);
    place(targetPivotOffset, targetCamOffset, aimRotation);
    haveCollider = !seesPlayerFrom(object().position());
}

void ThirdPersonOrbitCamCustom::ResetRotation() {
    angleV = math::lerp(LookOffset.x, angleV, timing::delta() * MovmentResetSpeed);
    angleH = player->eulerAngles().y;
    aimRotation = math::slerp(object().rotation(), aimedRotation(), timing::delta() * ResetSpeed);
}
