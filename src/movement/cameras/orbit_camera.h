#pragma once

#include "platform/core/component.h"

namespace render {
class Camera;
}

/// An over-the-shoulder camera that the axes "Mouse X" and "Mouse Y" turn about a character, and that moves in when a
/// wall stands between them. The camera itself is on its object or below it.
class OrbitCamera : public Component {
public:
    /// The orbit camera on an object, which may be absent.
    static Ref<OrbitCamera> on(const Ref<Object>& holder) { return holder ? holder->get<OrbitCamera>() : nullptr; }

    Ref<Object> player;
    Vec3 pivotOffset{0, 1.7f, 0};
    Vec3 camOffset{0, 0, -3};
    float smooth = 10;
    float horizontalAimingSpeed = 6;
    float verticalAimingSpeed = 6;
    float maxVerticalAngle = 30;
    float minVerticalAngle = -60;
    float angleH = 0;
    float angleV = 0;  ///< Below zero it looks down.
    float targetFOV = 0;

    float GetH() const { return angleH; }
    void SetTargetOffsets(Vec3 pivot, Vec3 camera);
    void ResetTargetOffsets();
    void SetXCamOffset(float x) { targetCamOffset.x = x; }
    void SetYCamOffset(float y) { targetCamOffset.y = y; }
    void ResetYCamOffset() { targetCamOffset.y = camOffset.y; }
    void SetFOV(float degrees) { targetFOV = degrees; }
    void ResetFOV() { targetFOV = defaultFOV; }
    void SetMaxVerticalAngle(float degrees) { targetMaxVerticalAngle = degrees; }
    void ResetMaxVerticalAngle() { targetMaxVerticalAngle = maxVerticalAngle; }
    float GetCurrentPivotMagnitude(Vec3 offset) const { return math::distance(offset, smoothPivotOffset); }

protected:
    void onCreate() override;
    void onLateFrame() override;

    /// Takes the offsets afresh and stands behind the player.
    void settle();
    void turnBy(Vec2 amount);
    /// The player's aim, looking `lift` degrees further down from higher up.
    Quat aimedRotation(float lift = 0) const;
    /// Eases the offsets and the field of view, and places the camera.
    void place(Vec3 pivot, Vec3 offset, Quat aim);
    /// Whether nothing solid stands between a position and the player.
    bool seesPlayerFrom(Vec3 position) const;

    Vec3 smoothPivotOffset;
    Vec3 smoothCamOffset;
    Vec3 targetPivotOffset;
    Vec3 targetCamOffset;

private:
    render::Camera& lens() const;
    Vec3 positionFor(Vec3 pivot, Vec3 offset, Quat aim) const;
    /// The target offset, shortened until the player is in view.
    Vec3 pulledInOffset(Quat aim) const;
    /// How many degrees it must rise to stay farther than a near distance, or the most free rise where none will do.
    float wantedLift() const;

    float defaultFOV = 0;
    float targetMaxVerticalAngle = 0;
    bool isCustomOffset = false;
    float lift_ = 0;  ///< Degrees that it has risen over something close behind the player, eased.
    DESCRIBED(OrbitCamera);
};
