/*
 * Moves the rig after its target in the one step that m_UpdateType names, then, late in the frame,
 * slides the camera along its offset to stay in front of walls. A subclass supplies FollowTarget,
 * and its override of onFrame has to call this one, or Step::Frame would never follow.
 */
#include "movement/cameras/pivot_rig.h"

#include "platform/physics/queries.h"
#include "platform/render/camera.h"

COMPONENT(PivotBasedCameraRignew, Component) { FIELDS(m_Target, m_AutoTargetPlayer, m_UpdateType, walls); }

namespace {

constexpr float kClearance = 0.25f;
constexpr float kNearestShare = 0.15f;
constexpr float kRecoveryRate = 3;

}  // namespace

void PivotBasedCameraRignew::onCreate() {
    m_Cam = object().getInChildren<render::Camera>(Hidden::Include)->object();
    m_Pivot = m_Cam->parent();
    // The full offset has to be read before avoidWalls first shortens it.
    cameraOffset_ = m_Cam->localPosition();
}

void PivotBasedCameraRignew::onPhysicsStep() { followIn(Step::Physics); }

void PivotBasedCameraRignew::onFrame() { followIn(Step::Frame); }

void PivotBasedCameraRignew::onLateFrame() {
    followIn(Step::Late);
    if (walls != LayerMask{}) avoidWalls();
}

void PivotBasedCameraRignew::followIn(Step step) {
    if (step != m_UpdateType) return;
    if (m_AutoTargetPlayer && !(m_Target && m_Target->active())) {
        if (const Ref<Object> player = scenes::findWithTag("Player")) m_Target = player;
    }
    FollowTarget(timing::delta());
}

/// Jumps in front of a wall at once and backs out slowly.
void PivotBasedCameraRignew::avoidWalls() {
    const Vec3 reach = m_Pivot->directionToWorld(cameraOffset_);
    const float length = math::length(reach);
    const physics::Hit wall =
        physics::sphereCast(m_Pivot->position(), kClearance, reach, length, {walls, physics::Triggers::Skip});
    const float share = wall ? std::max(wall.distance / length, kNearestShare) : 1;
    // The smaller value wins, so a drop from 1 to 0.4 is immediate, while the way back from 0.4
    // reaches only 0.436 after 0.02 seconds.
    freeShare_ = std::min(share, math::lerp(freeShare_, share, kRecoveryRate * timing::delta()));
    m_Cam->setLocalPosition(cameraOffset_ * freeShare_);
}
