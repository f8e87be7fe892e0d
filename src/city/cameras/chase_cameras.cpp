/*
 * Moves the cameras that follow the player's vehicle or mech. DragOrbit gathers drags into two
 * angles and eases orbitRotation towards them; CustomCamera uses that rotation to circle its
 * target, and MechCamera to turn an upper body. FollowTargetCamera and CameraClearance stand apart
 * from it: one trails a target's position and heading, the other draws a camera in when a wall is
 * in the way. Placement happens in the late frame calls.
 */
#include "city/cameras/chase_cameras.h"

#include "city/level/city_controller.h"
#include "platform/input/input.h"
#include "platform/kits/car/extent.h"
#include "platform/physics/queries.h"
#include "platform/services/settings.h"
#include "progress/keys.h"

namespace {

constexpr float kFullTurn = 360;
constexpr float kPixelsPerSpeed = 1000;
constexpr float kChoicePeriod = 0.1f;
constexpr float kZoomRate = 5;
constexpr float kSnapTime = 0.1f;  ///< Seconds after being shown in which it does not ease.

constexpr float kOpeningTime = 1;  ///< Nor does it in these first seconds of the game.
constexpr float kFocusTime = 5;
constexpr float kDistancePerExtent = 2.75f;
constexpr float kHeightPerExtent = 0.6f;

constexpr float kLensRadius = 0.4f;
constexpr float kReturnRate = 3;

}  // namespace

COMPONENT(DragOrbit, Component) {
    FIELDS(playerCar, targetFieldOfView, normalFOV, SprintFOV, orbitX, orbitY, minOrbitY, maxOrbitY, orbitXSpeed,
           orbitYSpeed, orbitSmooth, resetSmooth, orbitRotation);
    OPERATIONS(OnDrag, SetSprintFOV);
}

void DragOrbit::OnDrag(Vec2 pixels) {
    // The speeds are degrees per 1000 pixels: a drag of 50 pixels at speed 100 turns 5 degrees.
    orbitX += pixels.x * orbitXSpeed / kPixelsPerSpeed;
    orbitY -= pixels.y * orbitYSpeed / kPixelsPerSpeed;
}

void DragOrbit::orbit() {
    // Limits are applied here and not in OnDrag, so orbitY may lie outside them until the next
    // call. The wrap keeps the sign: 370 becomes 10 and -370 becomes -10, the same headings.
    orbitY = math::clamp(orbitY, minOrbitY, maxOrbitY);
    orbitX = std::fmod(orbitX, kFullTurn);
    orbitRotation = math::lerp(orbitRotation, math::euler(orbitY, orbitX, 0), orbitSmooth * timing::delta());
}

COMPONENT(CustomCamera, DragOrbit) {
    FIELDS(Temp, isMainMenuCamera, orbitSpeed, orbitDirection, isRendering, useInput, isDragOn, thisCam, pivot,
           direction, TPSDistance, TPSHeight, TPSRotationDamping, TPSTiltMaximum, TPSTiltAngle, TPSYawAngle,
           TPSPitchAngle, TPSOffsetX, TPSOffsetY, TPSAutoFocus, currentRotation, wantedRotation, targetPosition);
    OPERATIONS(GetTarget, ResetCamera, RemoveTarget, ToggleCamera, ResetOrbitValues, AutoFocus);
}

void CustomCamera::onCreate() {
    // Hidden objects are searched too, since the camera's object is switched off whenever
    // isRendering is false.
    thisCam = object().getInChildren<render::Camera>(Hidden::Include);
    inst = this;
}

void CustomCamera::onEnable() {
    shownAt_ = timing::now();
    chooseTarget();
}

// Queues itself again every 0.1 seconds, so a changed setting takes hold without a restart. At 1
// the target is the game's Main_Player, at 0 it is Temp; any other value leaves playerCar as it
// is.
void CustomCamera::chooseTarget() {
    rearm(kChoicePeriod, &CustomCamera::chooseTarget);
    const int followsPlayer = settings::getInt(keys::kCameraFollowsPlayer);
    const auto game = GamePlayUIManagernew::gpuim_new;
    if (followsPlayer == 1 && game) playerCar = game->Main_Player;
    if (followsPlayer == 0) playerCar = Temp;
}

void CustomCamera::onFrame() {
    setShown(thisCam->object(), isRendering);
    if (!isRendering || !playerCar) return;
    thisCam->fieldOfView = math::lerp(thisCam->fieldOfView, targetFieldOfView, timing::delta() * kZoomRate);
}

void CustomCamera::onLateFrame() {
    // Chasing comes before orbit, so the rig is placed with the orbitRotation of the previous
    // frame. The orbit angles keep moving even without a target.
    if (playerCar) chase();
    orbit();
    if (useInput && input::axis("Vertical") != 0) {
        orbitX = math::lerp(orbitX, 0, timing::delta() * resetSmooth);
        orbitY = math::lerp(orbitY, 0, timing::delta() * resetSmooth);
    }
    if (isMainMenuCamera) orbitX += orbitSpeed * timing::delta() * static_cast<float>(orbitDirection);
}

void CustomCamera::chase() {
    wantedRotation = playerCar->rotation() * math::euler(0, direction == 1 ? kFullTurn / 2 : 0, 0);
    const bool snaps = timing::now() < kOpeningTime || timing::now() - shownAt_ < kSnapTime;
    // The exponential makes the turn independent of the frame rate: two frames of 0.02 seconds
    // turn as far as one of 0.04. With a damping of 5, a frame of 0.02 covers about 0.095 of the
    // gap. A factor of 1 while snapping keeps a newly shown camera from swinging round from its
    // old heading.
    currentRotation =
        math::slerp(currentRotation, wantedRotation, snaps ? 1 : 1 - std::exp(-TPSRotationDamping * timing::delta()));

    Object& rig = object();
    targetPosition = playerCar->position();
    rig.setPosition(targetPosition - currentRotation * orbitRotation * math::kForward * TPSDistance +
                    math::kUp * TPSHeight);
    // Aims first, because lookAt sets the whole rotation and would wipe out the pitch and tilt
    // added below. A tilt of 30 with a maximum of 15 ends as -15.
    rig.lookAt(targetPosition);
    rig.translate({TPSOffsetX, TPSOffsetY, 0});
    rig.rotate({TPSPitchAngle, 0, TPSYawAngle + math::clamp(-TPSTiltAngle, -TPSTiltMaximum, TPSTiltMaximum)});
}

void CustomCamera::OnDrag(Vec2 pixels) {
    DragOrbit::OnDrag(pixels);
    // The menu's slow spin goes on in the direction of the last drag. A drag with no sideways part
    // counts as -1.
    orbitDirection = pixels.x > 0 ? 1 : -1;
}

void CustomCamera::GetTarget() {
    if (TPSAutoFocus) AutoFocus({});
    ResetCamera();
}

void CustomCamera::ResetCamera() {
    TPSTiltAngle = 0;
    for (const Ref<Object>& part : {Ref<Object>(thisCam->object()), pivot}) {
        if (!part) continue;
        part->setLocalPosition(math::kZero);
        part->setLocalRotation(math::kNoRotation);
    }
    ResetOrbitValues();
    thisCam->orthographic = false;
    SetSprintFOV(false);
}

// The empty target lasts only until chooseTarget next picks one, at most about 0.1 seconds later
// while it is running.
void CustomCamera::RemoveTarget() {
    object().setParent(nullptr);
    playerCar = nullptr;
}

void CustomCamera::AutoFocus(const List<Ref<Object>>& subjects) {
    startRoutine(focusOn(subjects.empty() ? List<Ref<Object>>{playerCar} : subjects));
}

// Takes the list by value, because the routine outlives the call that started it. Extents are
// added up once: a single subject of extent 4 leads to a distance of 11 and a height of 2.4.
// Easing by the frame time for 5 seconds leaves under 1 percent of the gap.
Routine CustomCamera::focusOn(List<Ref<Object>> subjects) {
    float extent = 0;
    for (const Ref<Object>& subject : subjects) extent += kits::largestExtent(*subject);
    for (const float end = timing::now() + kFocusTime; timing::now() < end;) {
        TPSDistance = math::lerp(TPSDistance, extent * kDistancePerExtent, timing::delta());
        TPSHeight = math::lerp(TPSHeight, extent * kHeightPerExtent, timing::delta());
        co_await until::nextFrame();
    }
}

COMPONENT(MechCamera, DragOrbit) { FIELDS(MechUpperBody); }

void MechCamera::onEnable() {
    // Starts from the present heading, and sets the eased rotation to match, so the body does not
    // swing when this is enabled.
    orbitX = math::heading((playerCar ? playerCar : MechUpperBody)->forward());
    orbitRotation = math::euler(0, orbitX, 0);
}

void MechCamera::onLateFrame() {
    orbit();
    // Keeps the yaw alone. The orbit also carries the pitch of orbitY, which would tip the upper
    // body over.
    orbitRotation = math::euler(0, math::eulerAngles(orbitRotation).y, 0);
    MechUpperBody->setRotation(orbitRotation);
}

COMPONENT(FollowTargetCamera, Component) {
    FIELDS(Target, PositionFolowForce, RotationFolowForce, HeliCamPos, FlyingCarPos, CameraTransform, isDragging,
           delta);
    OPERATIONS(SwitchCamera, OnDrag);
}

// With the frames rather than the physics steps, as the target is drawn between its steps.
void FollowTargetCamera::onLateFrame() {
    // The first frame counts as endless time, which puts the camera straight on its target and
    // relies on lerp and slerp holding their factor to 1. Both forces must be above zero, as zero
    // times infinity is not a number.
    const float seconds = std::exchange(placed_, true) ? timing::delta() : math::kInfinity;
    const Quat heading = math::lookRotation(math::flat(Target->forward()));
    object().setPose(math::lerp(object().position(), Target->position(), PositionFolowForce * seconds),
                     math::slerp(object().rotation(), heading, RotationFolowForce * seconds));
}

COMPONENT(CameraClearance, Component) { FIELDS(target, lookHeight, walls); }

void CameraClearance::onLateFrame() {
    const Vec3 focus = target->position() + math::kUp * lookHeight;
    // Measured from the resting place in the parent's space, not from where the camera was last
    // pulled to, so it can find its way back out.
    const Vec3 toHome = object().parent()->pointToWorld(home_) - focus;
    const float full = math::length(toHome);
    const physics::Hit wall = physics::sphereCast(focus, kLensRadius, toHome, full, {walls, physics::Triggers::Skip});
    const float free = wall ? wall.distance / full : 1;
    // Moves in at once but out gradually. With a wall at 2 of 5 units reach_ drops to 0.4; when
    // the way clears, a frame of 0.02 seconds brings it to 0.436.
    reach_ = std::min(free, math::lerp(reach_, free, kReturnRate * timing::delta()));
    object().setPosition(focus + toHome * reach_);
}
