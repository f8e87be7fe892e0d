/*
 * Orbits a player with the mouse axes and keeps him in view near walls. Each late frame adds the
 * axes to angleH and angleV, eases towards a rise over close obstacles, shortens the offset until
 * the view is clear, and lets place ease the camera there. The setters for the offsets and the
 * field of view only change goals, which later frames approach, while settle takes the offsets and
 * the heading without easing.
 */
#include "movement/cameras/orbit_camera.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"

namespace {
constexpr float kPullInStep = 0.2f;
constexpr float kLensRadius = 0.2f;
/// Nearer than this the character fills the view, so the camera rises over what stands behind instead.
constexpr float kNearestDistance = 2.8f;
constexpr float kLiftStep = 10;  ///< Degrees between the heights that it tries.
constexpr float kHighestLift = 70;
constexpr float kSteepestLook = 80;  ///< Degrees below level that a rise may look.
}  // namespace

COMPONENT(OrbitCamera, Component) {
    FIELDS(player, pivotOffset, camOffset, smooth, horizontalAimingSpeed, verticalAimingSpeed, maxVerticalAngle,
           minVerticalAngle, angleH, angleV, targetFOV, smoothPivotOffset, smoothCamOffset, targetPivotOffset,
           targetCamOffset, defaultFOV, targetMaxVerticalAngle, isCustomOffset);
    OPERATIONS(GetH, SetTargetOffsets, ResetTargetOffsets, SetXCamOffset, SetYCamOffset, ResetYCamOffset, SetFOV,
               ResetFOV, SetMaxVerticalAngle, ResetMaxVerticalAngle, GetCurrentPivotMagnitude);
}

void OrbitCamera::onCreate() {
    defaultFOV = targetFOV = lens().fieldOfView;
    // Until this runs the upper limit in turnBy is 0, so the player could not look above level.
    ResetMaxVerticalAngle();
    settle();
}

void OrbitCamera::settle() {
    ResetTargetOffsets();
    smoothPivotOffset = pivotOffset;
    smoothCamOffset = camOffset;
    if (!player) return;
    object().setPose(player->position() + pivotOffset + camOffset, math::kNoRotation);
    angleH = player->eulerAngles().y;
}

void OrbitCamera::onLateFrame() {
    if (!player) return;
    turnBy({math::clamp(input::axis("Mouse X"), -1, 1), math::clamp(input::axis("Mouse Y"), -1, 1)});
    lift_ = math::lerp(lift_, isCustomOffset ? 0 : wantedLift(), smooth * timing::delta());
    const Quat aim = aimedRotation(lift_);
    const Vec3 offset = pulledInOffset(aim);
    // An unobstructed offset comes back unchanged, so any shortening of a custom one shows here;
    // the camera then heads for the plain pivot instead of stopping part of the way.
    const bool squeezed = isCustomOffset && math::lengthSquared(offset) < math::lengthSquared(targetCamOffset);
    place(squeezed ? pivotOffset : targetPivotOffset, squeezed ? math::kZero : offset, aim);
}

void OrbitCamera::turnBy(Vec2 amount) {
    angleH += horizontalAimingSpeed * amount.x;
    angleV = math::clamp(angleV + verticalAimingSpeed * amount.y, minVerticalAngle, targetMaxVerticalAngle);
}

void OrbitCamera::place(Vec3 pivot, Vec3 offset, Quat aim) {
    const float seconds = timing::delta();
    float& fieldOfView = lens().fieldOfView;
    fieldOfView = math::lerp(fieldOfView, targetFOV, seconds);
    smoothPivotOffset = math::lerp(smoothPivotOffset, pivot, smooth * seconds);
    smoothCamOffset = math::lerp(smoothCamOffset, offset, smooth * seconds);
    object().setPose(positionFor(smoothPivotOffset, smoothCamOffset, aim), aim);
}

Quat OrbitCamera::aimedRotation(float lift) const {
    // The pitch has the opposite sign to angleV: -20 with a lift of 30 gives a pitch of 50, and
    // -60 with a lift of 30 stops at 80.
    return math::euler(-std::max(angleV - lift, -kSteepestLook), angleH, 0);
}

render::Camera& OrbitCamera::lens() const { return *object().getInChildren<render::Camera>(Hidden::Include); }

Vec3 OrbitCamera::positionFor(Vec3 pivot, Vec3 offset, Quat aim) const {
    // The pivot turns with the heading alone, so looking up or down does not swing it.
    return player->position() + math::euler(0, angleH, 0) * pivot + aim * offset;
}

Vec3 OrbitCamera::pulledInOffset(Quat aim) const {
    // Stopping below one step keeps the subtraction from passing zero and turning the offset
    // round.
    for (Vec3 offset = targetCamOffset; math::length(offset) >= kPullInStep;
         offset -= math::normalized(offset) * kPullInStep) {
        if (seesPlayerFrom(positionFor(targetPivotOffset, offset, aim))) return offset;
    }
    return math::kZero;
}

float OrbitCamera::wantedLift() const {
    const float nearest = std::min(kNearestDistance, math::length(targetCamOffset));
    float best = 0;
    float bestDistance = 0;
    for (float lift = 0; lift <= kHighestLift; lift += kLiftStep) {
        const float distance = math::length(pulledInOffset(aimedRotation(lift)));
        if (distance >= nearest) return lift;
        // Only a strictly longer offset replaces the best, so a tie keeps the lower rise: lengths
        // of 1, 2 and 2 at 0, 10 and 20 degrees, with nothing longer above, give 10.
        if (distance > bestDistance) best = lift, bestDistance = distance;
    }
    return best;
}

bool OrbitCamera::seesPlayerFrom(Vec3 position) const {
    const Vec3 pivot = player->position() + pivotOffset;
    const physics::Filter solid{physics::kDefaultLayers, physics::Triggers::Skip, player.get()};
    const auto isClear = [&](Vec3 from, Vec3 to) {
        const physics::Hit hit = physics::sphereCast(from, kLensRadius, to - from, math::distance(from, to), solid);
        return !hit || hit.object().get() == &object();
    };
    // Both directions must be free, so a surface that only one of the casts reports still blocks
    // the view.
    return isClear(position, pivot) && isClear(pivot, position);
}

void OrbitCamera::SetTargetOffsets(Vec3 pivot, Vec3 camera) {
    targetPivotOffset = pivot;
    targetCamOffset = camera;
    // This stops the rise and turns on the retreat to the pivot; SetXCamOffset and SetYCamOffset
    // leave it as it is.
    isCustomOffset = true;
}

void OrbitCamera::ResetTargetOffsets() {
    targetPivotOffset = pivotOffset;
    targetCamOffset = camOffset;
    isCustomOffset = false;
}
