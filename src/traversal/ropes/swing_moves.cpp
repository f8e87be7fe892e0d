/*
 * Moves a swinging hero by timers and forces and draws his line. A derived class supplies the
 * body, animator, line and camera; it starts a move, calls the advance method each frame with its
 * own progress value, and calls the matching end method once that returns true. Clip events add
 * forces and flags, but only in the set that leads.
 */
#include "traversal/ropes/swing_moves.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "traversal/lines/timed_rope.h"

COMPONENT(SwingMoves, Component) {
    FIELDS(Pkg_Sdy, BuilWall, IgnoreLayerR, forSkyRayOrigin, rayLength, rayEmitPoint, OriginPos, End, Force_up);
    FIELDS(Force_forward, Force_forward_Fight, getbuild, movegrab, skySwingMove, jFalsEnd, firstPos, secondPos);
    FIELDS(movingSpeed, endpoint, jumped, Swing, DontCheckRope, EndAnim, disground, m_RunCycleLegOffset, MyNormal);
    OPERATIONS(Lr_On, Lr_Off, AK_forceForwardT, AK_forceForwardF, AK_forceUpT, AK_forceUpF, AK_forceForwardRightT);
    OPERATIONS(AK_forceForwardRightF, JumpForce, JumpForce1, JumpForce2, JumpForce3, JumpForce4, JumpForce5);
    OPERATIONS(JumpForce6, JumpForce7, JumpForce8, SwingFall, SwingFallF, SwingFall1, EndEv, jumpstart, Startjum, pun);
}

namespace {

// Newtons.
constexpr float kForwardPush = 2000;
constexpr float kUpwardPush = 200;
constexpr float kBackwardPush = 1100;
constexpr float kFirstLeap = 7500;
constexpr float kEarlyLeap = 6000;
constexpr float kLateLeap = 7000;
constexpr float kRelease = 50000;

// Shares of a move in each second.
constexpr float kZipRate = 0.3f;
constexpr float kGrabRate = 3.5f;
constexpr float kSkySwingRate = 0.24f;

constexpr float kGrabEnd = 0.95f;
constexpr float kSkySwingCue = 0.2f;  ///< Seconds for which "Skyswing" stays set.
constexpr float kFallSmoothing = 4;
constexpr float kLateFallSmoothing = 3;

}  // namespace

// Set the far point first, because the grower is aimed at it here. This component may be gone by
// the time the callback runs, hence the check on self; the callback takes both points as they
// stand by then.
void SwingMoves::Lr_On() {
    show(line().object());
    const Ref<qvRope> grower = line().sibling<qvRope>();
    if (!grower) return;
    growing_ = true;
    grower->SetThrowTransform(OriginPos);
    grower->ThrowRope(taut_.at(farEnd()), [self = Ref<SwingMoves>(this)] {
        if (!self) return;
        self->growing_ = false;
        self->line().points = {self->taut_[0], self->taut_[1]};
    });
}

// A line caught while growing also has its grower stopped and gets its two ends back. In any other
// state this only hides it, so a second call changes nothing more.
void SwingMoves::Lr_Off() {
    hide(line().object());
    if (!std::exchange(growing_, false)) return;
    line().sibling<qvRope>()->RemoveRope();
    line().points = {taut_[0], taut_[1]};
}

// While the line grows, only taut_ is updated, and the callback in Lr_On passes it on. An index
// other than 0 or 1 makes at() throw.
void SwingMoves::setLinePoint(int index, Vec3 point) {
    taut_.at(index) = point;
    if (growing_) return;
    line().points.resize(2);
    line().points[index] = point;
}

// The switches are independent and add up: forward and backward together leave 2000 - 1100 = 900 N
// forward.
void SwingMoves::applyPushes() {
    if (Force_forward) body().addForce(object().forward() * kForwardPush);
    if (Force_up) body().addForce(object().up() * kUpwardPush);
    if (Force_forward_Fight) body().addForce(object().forward() * -kBackwardPush);
}

void SwingMoves::faceCameraHeading() {
    const Vec3 angles = object().eulerAngles();
    object().setEulerAngles({angles.x, math::heading(render::Camera::main()->object().forward()), angles.z});
}

void SwingMoves::noteThrow() {
    firstPos = object().position();
    secondPos = hit.point + hit.normal;
    disrt = math::lookRotation(math::cross(object().right(), hit.normal), hit.normal);
}

/// Playing the layer makes its events this set's.
void SwingMoves::setSwingLayer(bool playing) {
    animator().setLayerWeight(robe_swing, playing ? 1 : 0);
    if (!playing) return;
    // Every set on the hero is visited, so the one that led before gives up the lead. Ending the
    // layer leaves the lead as it is.
    for (const Ref<SwingMoves>& moves : object().getAll<SwingMoves>()) moves->leads_ = moves.get() == this;
}

bool SwingMoves::leadsClips() const { return leads_ || object().getAll<SwingMoves>().size() == 1; }

void SwingMoves::setPush(bool& push, bool on) {
    if (leadsClips()) push = on;
}

void SwingMoves::setZipPose(bool zipping) {
    setSwingLayer(zipping);
    animator().setBool("SpiderJump", zipping);
}

void SwingMoves::playSkySwing() {
    setSwingLayer(true);
    animator().setBool("Skyswing", true);
    callAfter(kSkySwingCue, &SwingMoves::Of);
    Lr_On();
}

void SwingMoves::Of() { animator().setBool("Skyswing", false); }

physics::Hit SwingMoves::probeAhead(LayerMask mask) const {
    return physics::raycast(rayEmitPoint->position(), rayEmitPoint->forward(), rayLength, mask);
}

// At 0.3 a second the zip takes about 3.3 s. Once past 1 the timer stands still and the answer
// stays true until endZip sets it back to 0.
bool SwingMoves::advanceZip(float& progress, Vec3 target) {
    if (progress <= 1) {
        progress += timing::delta() * kZipRate;
        glideTo(target, progress);
    }
    return progress > 1;
}

// 0.95 / 3.5 gives a glide of about 0.27 s, which may stop up to 5 percent short of secondPos.
bool SwingMoves::advanceGrab(float& progress) {
    if (progress <= kGrabEnd) {
        progress += timing::delta() * kGrabRate;
        glideTo(secondPos, progress);
    }
    return progress > kGrabEnd;
}

// Moves nothing itself. Time alone, about 4.2 s, is not enough: the clip must also have set End,
// so a clip that ends at 5 s ends the swing at 5 s.
bool SwingMoves::advanceSkySwing(float& progress) const {
    if (progress <= 1) progress += timing::delta() * kSkySwingRate;
    return progress > 1 && skySwingMove && End;
}

void SwingMoves::endZip(float& progress) {
    progress = 0;
    disrt = object().rotation();
    setZipPose(false);
    animator().setBool("PowerPunch", false);
    Lr_Off();
}

void SwingMoves::endGrab(float& progress) {
    progress = 0;
    disrt = object().rotation();
    movegrab = false;
}

void SwingMoves::endSkySwing(float& progress) {
    progress = 0;
    body().useGravity = true;
    Of();
}

/// The body is stopped, or it would come out of the glide with all the speed that gravity gave it meanwhile.
void SwingMoves::glideTo(Vec3 target, float progress) {
    object().setPosition(math::lerp(firstPos, target, progress));
    body().stop();
}

// A kinematic body ignores forces, so this leap, unlike the later ones, first hands the body back
// to physics.
void SwingMoves::JumpForce() {
    if (!leadsClips()) return;
    body().setKinematic(false);
    body().addForce(object().up() * kFirstLeap);
}

void SwingMoves::JumpForce1() {
    if (leadsClips()) body().addForce(object().up() * kEarlyLeap);
}

void SwingMoves::JumpForce3() {
    if (leadsClips()) body().addForce(object().up() * kLateLeap);
}

void SwingMoves::JumpForce8() {
    if (!leadsClips()) return;
    val_Smooth(kSwingSmoothing);
    JumpForce3();
}

void SwingMoves::SwingFall() {
    if (leadsClips()) val_Smooth(kFallSmoothing);
}

void SwingMoves::SwingFallF() {
    if (leadsClips()) val_Smooth(kLateFallSmoothing);
}

void SwingMoves::SwingFall1() {
    if (!leadsClips()) return;
    body().addForce(object().forward() * kRelease);
    onSwingReleased();
}

// Only arms the flag; MyRobeHandler::onFrame hides the line on the first frame that finds him on
// the ground.
void SwingMoves::jumpstart() {
    if (leadsClips()) jFalsEnd = true;
}

void SwingMoves::EndEv() {
    if (leadsClips()) End = true;
}

void SwingMoves::Startjum() {
    if (leadsClips()) Lr_On();
}

void SwingMoves::pun() {
    if (leadsClips()) animator().setTrigger("hit");
}
