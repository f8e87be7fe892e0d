/*
 * Moves film cameras by letting timed steps flip flags that the per-frame update reads through
 * velocity(). The shared update moves the camera and then turns it to its subject, so a forward
 * drive follows the subject even when the steps switch to another one. Cameras with a target list
 * share one index, which the steps only advance.
 */
#include "rescue/films/actors/cameras.h"

COMPONENT(TrackingCamera, Timeline) {}
COMPONENT(TargetListCamera, TrackingCamera) { FIELDS(targets, count, forward); }
COMPONENT(TargetCamera, TrackingCamera) { FIELDS(target); }
COMPONENT(AnimalShootCamera, TargetListCamera) { FIELDS(speed); }
COMPONENT(CameraBomb, TargetListCamera) {}
COMPONENT(CameraEffect, TargetListCamera) {}
COMPONENT(CrocoCam, TargetCamera) { FIELDS(back, forward); }
COMPONENT(DogCam, TargetCamera) { FIELDS(left); }
COMPONENT(TowerCam, TargetCamera) { FIELDS(right); }
COMPONENT(TigerLionFightCam, TrackingCamera) { FIELDS(camTarget); }

namespace {

constexpr float kNearEnough = 5;

Vec3 ahead(float speed) { return math::kForward * speed; }

}  // namespace

// Moving comes before turning, so the frame ends with the subject centred from the new position.
// Without a subject the camera keeps its heading.
void TrackingCamera::onFrame() {
    object().translate(velocity() * timing::delta());
    if (const Ref<Object> aim = subject()) object().lookAt(aim->position());
}

// The cameras that close in stop short of their subject, as a drive through it would turn them round.
bool TrackingCamera::isFar() const {
    // No subject counts as near, which stops a drive that depends on this check.
    const Ref<Object> aim = subject();
    return aim && glm::distance(object().position(), aim->position()) > kNearEnough;
}

// Each use advances the index by one, so `targets` must hold one entry more than the number of
// advances a camera makes.
Timeline::Step TargetListCamera::nextTarget(float delay, const char* name, bool drives) {
    return {delay, name, [this, drives] {
                forward = drives;
                ++count;
            }};
}

void AnimalShootCamera::onStart() {
    constexpr float kFirstSpeed = 4;
    constexpr float kRush = 15.565f;
    count = 0;
    speed = kFirstSpeed;
    forward = true;
    play({
        nextTarget(5.7f, "ForwardFalse", false),
        nextTarget(3.1f, "ForwardTrue", true),
        {0, "ForwardTrue",
         [this] {
             // The rush raises the speed from 4 to 19.565 metres a second, once the index has
             // reached the third subject.
             speed += kRush;
             show(object().child(0));
         }},
        {5.1f, "AgainFalse",
         [this] {
             forward = false;
             hide(object().child(0));
         }},
    });
}

Vec3 AnimalShootCamera::velocity() const { return ahead(forward && isFar() ? speed : 0); }

void CameraBomb::onStart() {
    count = 0;
    play({
        {13, "CloseIn", [this] { forward = true; }},
        {1, "LeaveCarrier",
         [this] {
             // Moves up one level in the hierarchy, so the camera must have a parent here.
             // `forward` stays true, so the drive goes on towards the second subject.
             object().setParent(object().parent()->parent());
             ++count;
         }},
    });
}

Vec3 CameraBomb::velocity() const { return ahead(forward && isFar() ? 7 : 0); }

void CameraEffect::onStart() {
    count = 0;
    forward = true;
    // Four advances take the index from 0 to 4, so five targets are needed. "Halt" stops the drive
    // without changing the subject.
    play({
        nextTarget(4.3f, "Second", false),
        nextTarget(3.8f, "Third", true),
        {4.2f, "Halt", [this] { forward = false; }},
        nextTarget(3, "Fourth", false),
        nextTarget(5, "Fifth", false),
    });
}

Vec3 CameraEffect::velocity() const { return ahead(forward && isFar() ? 3.5f : 0); }

void CrocoCam::onStart() {
    play({
        {7, "BackAway", [this] { back = true; }},
        {3.2f, "Halt", [this] { back = false; }},
        {3.5f, "CloseIn", [this] { forward = true; }},
        {4.2f, "HaltAgain", [this] { forward = false; }},
    });
}

// Backing wins if both flags are set. Distance is not checked, so only the steps end a drive.
Vec3 CrocoCam::velocity() const {
    constexpr float kSpeed = 2;
    if (back) return ahead(-kSpeed);
    return ahead(forward ? kSpeed : 0);
}

void DogCam::onStart() {
    play({{1.8f, "StepAside", [this] { left = true; }}, {1, "StayBehind", [this] { stayBehind(); }}});
}

void DogCam::stayBehind() {
    left = false;
    // Detaching ends the ride with the carrier; removal follows five seconds later.
    object().setParent(nullptr);
    callAfter(5, &DogCam::Deleteeee);
}

Vec3 DogCam::velocity() const { return left ? -math::kRight : math::kZero; }

void TowerCam::onStart() {
    play({{2.2f, "TrueRight", [this] { right = true; }}, {5.7f, "FalseRight", [this] { right = false; }}});
}

Vec3 TowerCam::velocity() const {
    // Closing in outranks the sideways drive, so drifting beyond 5 metres pulls the camera back
    // first. Turning to the subject after each sideways move bends the path into a circle.
    if (isFar()) return ahead(8);
    return right ? math::kRight * 5.0f : math::kZero;
}
