#pragma once

#include "platform/physics/colliders.h"

/// The side-on camera rig: follows the hero, within the area of the current wave.
class CameraFollowVq : public Component {
public:
    Vec3 MiddlePosition;  ///< Of the targets.
    List<Ref<Object>> targets;
    float distanceToTarget = 10;
    float heightOffset = -2;  ///< Negative raises the camera.
    float viewAngle = -6;     ///< Negative tilts it down, by about two thirds of a degree for each unit.
    Vec3 AdditionalOffset;
    bool FollowZAxis = false;
    float DampX = 3;
    float DampY = 2;
    float DampZ = 3;
    float MinLeft = 0;   ///< The upper bound of x.
    float MaxRight = 0;  ///< The lower bound of x outside a wave.
    bool UseWaveAreaCollider = false;
    Ref<physics::BoxCollider> CurrentAreaCollider;
    float AreaColliderViewOffset = 0;  ///< How far short of that collider the camera stops.
    bool firstFrameActive = false;     ///< The next frame jumps to the target.

    void UpdatePlayerTargets() { targets = scenes::findAllWithTag("Player"); }
    void SetTarget(const Ref<Object>& target) { targets[0] = target; }

private:
    void onStart() override;
    void onFrame() override;
    Vec3 middleOfTargets() const;

    DESCRIBED(CameraFollowVq);
};

/// Points the camera at its own object for a moment each time it is shown.
class CameraTargetSwitch : public Component {
public:
    void SwitchTarget();

private:
    void onEnable() override;

    DESCRIBED(CameraTargetSwitch);
};
