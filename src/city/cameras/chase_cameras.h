#pragma once

#include "platform/render/camera.h"

/// What the cameras that the player orbits by dragging share.
class DragOrbit : public Component {
public:
    Ref<Object> playerCar;  ///< The target.
    float targetFieldOfView = 60;
    float normalFOV = 50;
    float SprintFOV = 80;
    float orbitX = 0;  ///< Degrees round the target.
    float orbitY = 0;  ///< Degrees above it.
    float minOrbitY = -20, maxOrbitY = 80;
    float orbitXSpeed = 50, orbitYSpeed = 50;  ///< Degrees for a thousand pixels.
    float orbitSmooth = 10;
    float resetSmooth = 5;
    Quat orbitRotation;

    virtual void OnDrag(Vec2 pixels);
    void SetSprintFOV(bool sprinting) { targetFieldOfView = sprinting ? SprintFOV : normalFOV; }

protected:
    /// Limits the angles, and eases `orbitRotation` towards them.
    void orbit();

    DESCRIBED(DragOrbit);
};

/// Chases the form in play, or circles a showpiece. The camera itself is below its object.
class CustomCamera : public DragOrbit {
public:
    static inline Ref<CustomCamera> inst;

    Ref<Object> Temp;               ///< The showpiece.
    bool isMainMenuCamera = false;  ///< It circles by itself.
    float orbitSpeed = 10;
    int orbitDirection = 1;
    bool isRendering = true;
    bool useInput = true;  ///< Driving brings it back behind the target.
    bool isDragOn = false;
    Ref<render::Camera> thisCam;
    Ref<Object> pivot;
    int direction = -1;  ///< 1 looks at the target's front.
    float TPSDistance = 6, TPSHeight = 2;
    float TPSRotationDamping = 5;
    float TPSTiltMaximum = 15, TPSTiltAngle = 0;
    float TPSYawAngle = 0;  ///< About the axis of the view.
    float TPSPitchAngle = 7;
    float TPSOffsetX = 0, TPSOffsetY = 0.5f;
    bool TPSAutoFocus = true;
    Quat currentRotation;
    Quat wantedRotation;  ///< What `currentRotation` eases towards.
    Vec3 targetPosition;

    void GetTarget();
    void ResetCamera();
    void RemoveTarget();
    void ToggleCamera(bool on) { isRendering = on; }
    void ResetOrbitValues() { orbitX = orbitY = 0; }
    void OnDrag(Vec2 pixels) override;
    /// Fits the distance and the height to the size of some objects; without any, to the target's.
    void AutoFocus(const List<Ref<Object>>& subjects);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override { chooseTarget(); }
    void onFrame() override;
    void onLateFrame() override;
    void chooseTarget();
    void chase();
    Routine focusOn(List<Ref<Object>> subjects);

    float shownAt_ = 0;
    DESCRIBED(CustomCamera);
};

/// Turns a form's upper body by the drag.
class MechCamera : public DragOrbit {
public:
    Ref<Object> MechUpperBody;

private:
    /// Faces the way that its form does, so that the upper body does not swing round when the form appears.
    void onEnable() override;
    void onLateFrame() override;

    DESCRIBED(MechCamera);
};

/// Trails a flying form, level with the horizon.
class FollowTargetCamera : public Component {
public:
    Ref<Object> Target;
    float PositionFolowForce = 5;
    float RotationFolowForce = 5;
    Ref<Object> HeliCamPos, FlyingCarPos;
    Ref<Object> CameraTransform;
    bool isDragging = false;
    Vec2 delta;

    void SwitchCamera(bool flyingCar) { CameraTransform->setPoseOf(*(flyingCar ? FlyingCarPos : HeliCamPos)); }
    void OnDrag(Vec2 pixels) { delta = pixels; }

private:
    void onEnable() override { placed_ = false; }
    void onLateFrame() override;

    bool placed_ = false;
    DESCRIBED(FollowTargetCamera);
};

/// Draws its object in from its authored place towards a form, for as long as a wall stands between them.
class CameraClearance : public Component {
public:
    Ref<Object> target;
    float lookHeight = 1.5f;
    LayerMask walls;

private:
    void onCreate() override { home_ = object().localPosition(); }
    void onLateFrame() override;

    Vec3 home_;
    float reach_ = 1;  ///< The share of the full distance that it stands at.
    DESCRIBED(CameraClearance);
};
