#pragma once

#include "city/cameras/chase_cameras.h"
#include "city/cameras/shoulder_cameras.h"
#include "platform/ui/pointer.h"

/// Keeps a shot aimed at its subject.
class TransformationCinematicCamera : public Component {
public:
    Ref<Object> target;

private:
    void onLateFrame() override;

    DESCRIBED(TransformationCinematicCamera);
};

/// Blinks an object that shakes the view, on devices with memory to spare.
class my_Camera_Shake : public Component {
public:
    bool shake = false;
    float timer = 0;  ///< Frames between two steps.
    Ref<Object> ShakeR;
    int RAM = 0;  ///< Megabytes.

private:
    void onEnable() override;
    void onDisable() override;
    void chk();

    DESCRIBED(my_Camera_Shake);
};

/// The touch area that hands drags to a form's camera.
class UIDrag : public Component, public ui::PointerListener {
public:
    bool isPressing = false;
    Ref<CustomCamera> cam;
    Ref<MechCamera> camCustom;
    bool isFlyingCarCam = false;  ///< The drags go to `followTarget` alone.
    Ref<FollowTargetCamera> followTarget;
    Ref<ThirdPersonOrbitCamCustom> orbitCam;  ///< The orbit camera of a walking form, which takes the drags too.

    void onPointerDrag(const ui::PointerEvent& event) override;
    void onPointerUp(const ui::PointerEvent& /*event*/) override { setDragging(false); }

private:
    void setDragging(bool dragging);

    DESCRIBED(UIDrag);
};
