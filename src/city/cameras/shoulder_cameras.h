#pragma once

#include "movement/cameras/orbit_camera.h"

class BasicBehaviournew;

/// The city's orbit camera, which also takes note of drags.
class ThirdPersonOrbitCamBasicnew : public OrbitCamera {
public:
    std::string XAxis = "Analog X";  ///< Has no effect, like `YAxis`.
    std::string YAxis = "Analog Y";
    Vec2 delta;  ///< The last drag.

    virtual void OnDrag(Vec2 pixels) { delta = pixels; }

protected:
    /// A form's camera is shown again each time the form comes into play, and then looks the way the form does.
    void onEnable() override;

    DESCRIBED(ThirdPersonOrbitCamBasicnew);
};

/// An orbit camera that is dragged while the hero stands and swings in behind him as he walks. It ignores walls.
class ThirdPersonOrbitCamCustom : public ThirdPersonOrbitCamBasicnew {
public:
    Ref<::BasicBehaviournew> BasicBehaviournew;
    Vec3 LookOffset;  ///< Its x is the vertical angle at rest.
    float MaximumDragValue = 0.5f;
    float ResetSpeed = 100;
    float MovmentResetSpeed = 1;
    float FlyingResetSpeed = 0.1f;  ///< Has no effect, like `CameraResetTime`.
    float CameraResetTime = 5;
    bool isDragging = false;       ///< Each drag turns the view once; without it the last drag goes on turning it.
    bool isPlayerRotated = false;  ///< It swings in behind the walking hero.
    bool haveCollider = false;     ///< Something solid hides the hero.
    Quat camYRotation;             ///< The yaw alone.
    Quat aimRotation;
    float newAngH = 0;  ///< Has no effect, like `RotationHolder`.
    Quat RotationHolder;

    /// Looks the way the hero does.
    void ResetRotation();
    /// The drags of one frame add up.
    void OnDrag(Vec2 pixels) override { delta += pixels; }

private:
    void onCreate() override;
    void onEnable() override;
    void onLateFrame() override;

    DESCRIBED(ThirdPersonOrbitCamCustom);
};
