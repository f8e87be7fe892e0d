/*
 * Keeps the camera at a set distance from the middle of its targets, easing towards that place
 * each frame within bounds on x. `CameraTargetSwitch` borrows the first target slot for a glance
 * and then gives it back to the hero.
 */
#include "fight/camera/follow_camera.h"

#include "fight/level/controller.h"

namespace {

constexpr float kAxisHeight = 180;  ///< The camera makes half a turn about (0, this, `viewAngle`).
constexpr float kGlanceSeconds = 1.5f;

}  // namespace

COMPONENT(CameraFollowVq, Component) {
    FIELDS(MiddlePosition, targets, distanceToTarget, heightOffset, viewAngle, AdditionalOffset, FollowZAxis);
    FIELDS(DampX, DampY, DampZ, MinLeft, MaxRight, UseWaveAreaCollider, CurrentAreaCollider, AreaColliderViewOffset);
    OPERATIONS(UpdatePlayerTargets, SetTarget);
}

void CameraFollowVq::onStart() {
    UpdatePlayerTargets();
    firstFrameActive = true;
}

void CameraFollowVq::onFrame() {
    if (targets.empty()) return;
    MiddlePosition = middleOfTargets();
    const Vec3 goal = MiddlePosition + Vec3(0, -heightOffset, distanceToTarget);
    // Starting from the goal itself leaves nothing to ease, so the first frame jumps there.
    const Vec3 now = std::exchange(firstFrameActive, false) ? goal : object().position();
    const float seconds = timing::delta();

    // Once the area's collider is gone, the bound falls back to `MaxRight`.
    if (!CurrentAreaCollider) UseWaveAreaCollider = false;
    const float lowest =
        UseWaveAreaCollider ? CurrentAreaCollider->object().position().x + AreaColliderViewOffset : MaxRight;
    // Eases by a share of the remaining way: `DampX` 3 at 60 frames a second covers a twentieth
    // per frame.
    const Vec3 place{math::clamp(math::lerp(now.x, goal.x, DampX * seconds), lowest, MinLeft),
                     math::lerp(now.y, goal.y, DampY * seconds),
                     FollowZAxis ? math::lerp(now.z, goal.z, DampZ * seconds) : distanceToTarget};
    // The four numbers are far from unit length, so they must be normalized to be a rotation.
    object().setPose(place + AdditionalOffset, math::normalized(Quat(0, 0, kAxisHeight, viewAngle)));
}

Vec3 CameraFollowVq::middleOfTargets() const {
    Vec3 sum;
    float count = 0;
    for (const Ref<Object>& target : targets) {
        if (!target) continue;
        sum += target->position();
        ++count;
    }
    // With every target gone this gives the origin and avoids dividing by zero.
    return count > 0 ? sum / count : sum;
}

COMPONENT(CameraTargetSwitch, Component) { OPERATIONS(SwitchTarget); }

void CameraTargetSwitch::onEnable() {
    // Replaces the first entry, so the camera must already have a target.
    FightMode_GameManager::instance->PlayerCam->SetTarget(object());
    callAfter(kGlanceSeconds, &CameraTargetSwitch::SwitchTarget);
}

void CameraTargetSwitch::SwitchTarget() {
    const FightMode_GameManager& controller = *FightMode_GameManager::instance;
    controller.PlayerCam->SetTarget(controller.defaultPlayerPrefab);
}
