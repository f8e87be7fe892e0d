/*
 * Follows a target from behind and to the side, turned by the mouse. `onLateFrame` reads the mouse
 * into the yaw `x` and the pitch `y`, eases the distance and lets `sway` build the rotation. Only
 * then does it place the camera, since the wall test and the shoulder offset both use that
 * rotation. With `_TPC_My` set, neither the start nor the late frame does anything.
 */
#include "openworld/vehicles/player_camera.h"

#include "openworld/vehicles/controls.h"
#include "openworld/vehicles/line_of_sight.h"
#include "platform/input/cursor.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"

namespace {

constexpr float kLookScale = 0.02f;
constexpr float kLookPerLead = 5;
constexpr float kLeadTime = 0.1f;
constexpr Vec2 kMostLead{0.4f, 0.2f};
constexpr float kZoomTime = 0.2f;
constexpr float kPitchPerMetreCloser = 30;
constexpr float kWallClearance = 0.1f;

}  // namespace

COMPONENT(PlayerCamera, Component) {
    FIELDS(_TPC_My, gc_krv, target, lineOfSightMask, smoothTime, smoothRotate, xSpeed, ySpeed, yMinLimit, yMaxLimit,
           cameraDistance, targetOffset, visibleMouseCursor, x, y, z, xSmooth, ySmooth, zSmooth, xSmooth2, ySmooth2,
           distance, targetPos, rotation);
    OPERATIONS(CameraMotion, AdjustLineOfSight, Btn_Auto_CamP);
}

void PlayerCamera::onCreate() { gc_krv = GameControl_KRV::gc_krv; }

void PlayerCamera::onStart() {
    if (_TPC_My) return;
    input::setCursorShown(visibleMouseCursor);
    x = object().eulerAngles().y;
    y = object().eulerAngles().x;
}

void PlayerCamera::onLateFrame() {
    if (_TPC_My || !target) return;
    const float seconds = timing::delta();
    readLook();
    // A negative pitch draws the camera in: -30 takes one metre off, while a positive pitch
    // changes nothing.
    const float wished = cameraDistance + std::min(y / kPitchPerMetreCloser, 0.0f);
    distance = math::smoothDamp(distance, wished, distanceVelocity_, kZoomTime, seconds);
    sway();

    const Vec3 lead = object().right() * math::clamp(xSmooth2, -kMostLead.x, kMostLead.x) +
                      math::kUp * (targetOffset.y - math::clamp(ySmooth2, -kMostLead.y, kMostLead.y));
    // Only the offset is eased. The target's own position is added afterwards, so the camera does
    // not lag behind it.
    targetPos = math::smoothDamp(targetPos, lead, targetVelocity_, smoothRotate, seconds);
    const Vec3 focus = target->position() + targetPos;
    const Vec3 back = rotation * -math::kForward;
    const Vec3 shoulder = rotation * Vec3(targetOffset.x, 0, kWallClearance);
    // A wall shortens this frame's reach only; `distance` keeps its eased value, so the camera is
    // back at once when the view clears.
    object().setPose(focus + back * AdjustLineOfSight(focus, back) + shoulder, rotation);
}

void PlayerCamera::readLook() {
    const Vec2 look{input::axis("Mouse X"), input::axis("Mouse Y")};
    x += look.x * xSpeed * kLookScale;
    y = ClampAngle(y - look.y * ySpeed * kLookScale, yMinLimit, yMaxLimit);
    xSmooth2 = math::smoothDamp(xSmooth2, look.x / kLookPerLead, leadVelocity_.x, kLeadTime, timing::delta());
    ySmooth2 = math::smoothDamp(ySmooth2, look.y / kLookPerLead, leadVelocity_.y, kLeadTime, timing::delta());
}

void PlayerCamera::sway() {
    const float pace = target->get<physics::Body>()->speed();
    const auto ease = [&](float& angle, float wished, float& velocity) {
        angle = math::smoothDamp(angle, wished, velocity, smoothTime, timing::delta());
    };
    // Each wobble swings evenly about zero and grows with the target's speed: `CameraMotion(2, 1)`
    // runs from -0.5 to 0.5, so a pace of 4 shifts the wished yaw by up to 2 degrees each way.
    ease(xSmooth, x + CameraMotion(2, 1) * pace, angleVelocity_.x);
    ease(ySmooth, y + CameraMotion(2, 0.5f) * pace, angleVelocity_.y);
    ease(zSmooth, CameraMotion(1, 0.5f) * pace, angleVelocity_.z);
    rotation = math::euler(ySmooth, xSmooth, zSmooth);
}

float PlayerCamera::CameraMotion(float speed, float length) const {
    return math::pingPong(timing::now() * speed, length) - length / 2;
}

float PlayerCamera::AdjustLineOfSight(Vec3 origin, Vec3 direction) const {
    return clearDistance(origin, direction, distance, lineOfSightMask);
}

float PlayerCamera::ClampAngle(float angle, float min, float max) {
    // One turn at most is added or taken off, so 370 becomes 10 before the limits apply.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return math::clamp(angle, min, max);
}
