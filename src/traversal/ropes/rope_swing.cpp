/*
 * Runs the zip and the sky swing: each frame it probes along the camera, takes the two inputs and
 * advances whichever move has its flag set. `throwRope` sets `move2B`, and `MoveTowardBuilding`
 * flies him until `advanceZip` reports the end, then offers him to the climber. `GB_Ui` and
 * `mR_Ui` are the switches between ground and move; they change gravity, controls, hits and the
 * logged profile together, so each start needs its matching end. `probeBuildings` must run before
 * the inputs are read, as `throwRope` casts along the ray it leaves.
 */
#include "traversal/ropes/rope_swing.h"

#include "movement/walking/hero_character.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/kits/touch/stick.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "traversal/climbing/rope_climber.h"
#include "traversal/ropes/near_enemies.h"
#include "traversal/ropes/rope_guard.h"

COMPONENT(TPC_Rope, SwingMoves) {
    FIELDS(CamCam, Lr_Rope, startpoint, UI_Rope, UI_Other, gBuil, swingLayer, SwIng2B, ropeKey, skySwingKey, totalTime);
    FIELDS(allow_Hit, at_Climb);
    FIELDS(move2B, move2Self, ropeNow, Get_Building, at_Ground, disTance, g_Distance, b_Distance, smooTh, g_Smooth);
    FIELDS(b_Smooth, heigHT, g_Height, b_Height, Jump, J_tme, J_Chg, J_OrgH, Pkg_Js, midpoint, distanceground);
    OPERATIONS(Chk_Climb, DetectHurdleR, DetectHurdleS, MoveForSkySwing, MoveTowardBuilding, eLock_Off, GB_Ui, mR_Ui);
    OPERATIONS(onGround_Yes, onGround_No, chk_Hit, disch, Startjum1, downcam, Pad_On, Pad_Off, beFore, aFter, Js_Off);
}

namespace {

constexpr float kReentryTime = 1;
constexpr float kSidePushTime = 1;

bool isBuilding(const physics::Hit& hit) { return hit && hit.object()->name() == "Building"; }

void logBuilding(const physics::Hit& hit) {
    if (hit) logging::info("Building____{}", isBuilding(hit) ? "Yes" : "No");
}

char profileMark(bool onGround) { return onGround ? 'g' : 'b'; }

}  // namespace

void TPC_Rope::onCreate() {
    tpc_rope = this;
    Pkg_Sdy = object();
    AniMr_Sdy = sibling<anim::Animator>();
    Rb_Sdy = sibling<physics::Body>();
    robe_swing = AniMr_Sdy->layerIndex("SwingSpider");
}

void TPC_Rope::onEnable() {
    vTPC_cc = sibling<ThirdPersonCharacternew>();
    FreeClimb = sibling<vFreeClimb_SA>();
    setGrounded(true);
    Hit_Yes();
    DontCheckRope = false;
}

void TPC_Rope::onFrame() {
    if (SwIng2B && FreeClimb->JumpingBuild) {
        FreeClimb->EnterClimb();
        callAfter(kReentryTime, &TPC_Rope::falseJumpS);
    }
    applyPushes();
    my_LrR_SE();
    probeBuildings();
    // `anotherRopeMoves` leaves this component out, so a second press during its own zip gets
    // through.
    if ((input::buttonPressed("Rope") || input::keyPressed(ropeKey)) && !anotherRopeMoves(*this)) {
        releaseHero(*this);
        throwRope();
    }
    if ((input::buttonPressed("SkySwing") || input::keyPressed(skySwingKey)) && !anotherRopeMoves(*this)) {
        releaseHero(*this);
        startSkySwing();
    }

    if (FreeClimb->JumpingBuild) callAfter(kJumpFlagTime, &TPC_Rope::falseJump);
    if (move2B) MoveTowardBuilding();
    // The flag is used up only once he is grounded, so it waits through the air and switches the
    // line off a single time on landing.
    if (vTPC_cc->m_Grounded && std::exchange(jFalsEnd, false)) Lr_Off();
    if (animator().getBool("SkyswingSec")) callAfter(kHurdleTime, &TPC_Rope::Of1);
    if (movegrab && advanceGrab(totalTime)) endGrab(totalTime);
    Update_GB();
}

/// A zip's rope ends where it was thrown, or it would lead elsewhere than the hero flies.
void TPC_Rope::my_LrR_SE() {
    setLinePoint(0, OriginPos->position());
    setLinePoint(1, move2B ? zipTarget_ : startpoint->position());
}

void TPC_Rope::probeBuildings() {
    ray = {CamCam->object().position(), CamCam->object().forward()};
    hit = physics::raycast(ray.origin, ray.direction, kAimRange, gBuil);
    Get_Building = static_cast<bool>(hit);
    // A miss keeps the last point, so a zip under way still has somewhere to go. A new hit moves
    // the target, and the zip bends towards it.
    if (hit) zipTarget_ = hit.point;
    probeLine_.info("Building____Find____{}", hit ? "Yes" : "No");
}

/// The climb ends first, as its end would undo the swap of controls.
void TPC_Rope::throwRope() {
    FreeClimb->ExitClimb();
    GB_Ui(false);
    setZipPose(true);
    faceCameraHeading();
    val_Smooth(b_Smooth);
    logging::info("smooth================ rope");

    // The same ray as the probe's, but with the mask `BuilWall` instead of `gBuil`, so the two can
    // give different answers. Any hit sets `throwHit_`, while only an object named "Building"
    // starts a zip.
    hit = physics::raycast(ray.origin, ray.direction, kAimRange, BuilWall);
    logBuilding(hit);
    throwHit_ = static_cast<bool>(hit);
    noteThrow();
    if (isBuilding(hit)) {
        zipTarget_ = hit.point;
        move2B = true;
        // This frame's placing ran before `move2B` was set. Without a second one the line would
        // first appear at its resting end.
        my_LrR_SE();
    }
    // `move2B` can also be left from a zip already under way. A new throw that finds no building
    // then lets that zip go on.
    if (move2B) {
        Lr_On();
        return;
    }
    // Nothing to fly to: the swap of controls, the pose and the line are all taken back.
    GB_Ui(true);
    StopLayerS();
    Lr_Off();
}

void TPC_Rope::MoveTowardBuilding() {
    if (!advanceZip(totalTime, zipTarget_)) return;
    endZip(totalTime);
    body().useGravity = true;
    val_Smooth(g_Smooth);
    Hit_Yes();
    move2B = false;
    move2Self = true;
    FreeClimb->Pkg_C = true;
    // The climber gets its chance before the controls are decided on, since `inDrag` tells whether
    // he now hangs on the wall. If he does, they stay hidden.
    Js_On();
    if (!FreeClimb->dragInfo.inDrag) GB_Ui(true);
    callAfter(kSidePushTime, &TPC_Rope::Off_GB);
}

// Holds the walking stick fully to one side for the second that `move2Self` lasts, overwriting
// what the player gives on that axis in each frame.
void TPC_Rope::Update_GB() {
    if (move2Self) vTPC_cc->hJoyStick.x = 1;
}

void TPC_Rope::Js_On() { FreeClimb->EnterClimb(); }

void TPC_Rope::falseJump() { FreeClimb->JumpingBuild = false; }

void TPC_Rope::Startjum1() {
    // Without a hit there is no place to be drawn to, so the event of the clip is ignored.
    if (!throwHit_ || !leadsClips()) return;
    movegrab = true;
    firstPos = object().position();
}

void TPC_Rope::startSkySwing() {
    FreeClimb->ExitClimb();
    at_Climb = false;
    // Comes after `ExitClimb`, for the same reason as in `throwRope`.
    mR_Ui(false);
    animator().setBool("SkyswingSec", false);
    End = false;
    vTPC_cc->Jump();
    faceCameraHeading();
    hit = physics::raycast(forSkyRayOrigin->position(), forSkyRayOrigin->forward(), kAimRange);
    logBuilding(hit);
    // Must follow `mR_Ui`, whose `setGrounded` has just loaded `b_Smooth`. Distance and height are
    // set again below without touching the smoothing.
    val_Smooth(kSwingSmoothing);
    onGround_Hight(false);
    onGround_Distance(false);
    playSkySwing();
}

void TPC_Rope::MoveForSkySwing() {
    if (!advanceSkySwing(totalTime)) return;
    endSkySwing(totalTime);
    val_Smooth(g_Smooth);
    onGround_Hight(true);
    onGround_Distance(true);
}

// A clip event that puts the ground state back in full: `mR_Ui` also switches the line off and
// shows both sets of controls.
void TPC_Rope::disch() {
    if (!leadsClips()) return;
    logging::info("Animation Reset");
    onGround_Distance(true);
    onGround_Hight(true);
    mR_Ui(true);
}

void TPC_Rope::DetectHurdleR() {
    if (!leadsClips()) return;
    const physics::Hit hurdle = probeAhead(BuilWall);
    if (!isBuilding(hurdle)) {
        logBuilding(hurdle);
        return;
    }
    // Entering the climb comes with a flag for the animator, which `onFrame` sees and has `Of1`
    // clear after `kHurdleTime`.
    Js_On();
    animator().setBool("SkyswingSec", true);
}

void TPC_Rope::DetectHurdleS() {
    if (leadsClips() && probeAhead(swingLayer)) StopLayerS();
}

void TPC_Rope::Of1() { animator().setBool("SkyswingSec", false); }

void TPC_Rope::eLock_Off() { close_Emy::releaseLock(); }

// Loads the whole ground or air profile through `setGrounded`, so a smoothing meant to differ has
// to be set after this call, as `throwRope` does.
void TPC_Rope::GB_Ui(bool onGround) {
    ropeNow = !onGround;
    body().useGravity = onGround;
    setGrounded(onGround);
    setHitsAllowed(onGround);
    for (const Ref<Object>& control : UI_Rope) setShown(control, onGround);
}

void TPC_Rope::mR_Ui(bool onGround) {
    skySwingMove = !onGround;
    body().useGravity = onGround;
    setHitsAllowed(onGround);
    setGrounded(onGround);
    for (const Ref<Object>& control : UI_Other) setShown(control, onGround);
    // Beginning a sky swing leaves `UI_Rope` and `ropeNow` as they are. Ending one goes through
    // `GB_Ui` too, so both sets of controls are shown whichever move hid them.
    if (!onGround) return;
    Lr_Off();
    GB_Ui(true);
}

void TPC_Rope::Chk_Climb(bool climbing) {
    at_Climb = climbing;
    setHitsAllowed(!climbing);
    // `ropeNow` already equals `climbing` when the controls are in the right state. A first call
    // with true finds it false and hides them; a second finds it true and changes nothing here,
    // though hits and smoothing are set each time.
    if (ropeNow != climbing) {
        skySwingMove = false;
        GB_Ui(!climbing);
    }
    val_Smooth(climbing ? b_Smooth : g_Smooth);
}

void TPC_Rope::chk_Hit() {
    if (leadsClips()) setGrounded(animator().getBool("IsGrounded"));
}

void TPC_Rope::setHitsAllowed(bool allowed) {
    allow_Hit = allowed;
    logging::info("Hit Allow_{}", allowed ? "Yes" : "Not");
}

void TPC_Rope::setGrounded(bool onGround) {
    at_Ground = onGround;
    onGround_Limit(onGround);
}

void TPC_Rope::onGroundEvent(bool onGround) {
    if (leadsClips()) setGrounded(onGround);
}

// Moves all three parts of the profile together; the sky swing calls the distance and height parts
// alone to keep its own smoothing.
void TPC_Rope::onGround_Limit(bool onGround) {
    Limit = onGround;
    onGround_Distance(onGround);
    onGround_Smooth(onGround);
    onGround_Hight(onGround);
}

void TPC_Rope::onGround_Distance(bool onGround) {
    Distance = onGround;
    disTance = onGround ? g_Distance : b_Distance;
    logging::info("on Ground_Distance ================ {}", profileMark(onGround));
}

void TPC_Rope::onGround_Smooth(bool onGround) {
    Smooth = onGround;
    smooTh = onGround ? g_Smooth : b_Smooth;
    logging::info("smooth================ {}", profileMark(onGround));
    logging::info("smooth==== {}", text::shortest(smooTh));
}

void TPC_Rope::onGround_Hight(bool onGround) {
    Height = onGround;
    heigHT = onGround ? g_Height : b_Height;
    logging::info("Height================ {}", profileMark(onGround));
    logging::info("Height==== {}", text::boolean(Height));
}

// Leaves the flag `Smooth` as it was, so after this call the flag need not match the value in
// `smooTh`.
void TPC_Rope::val_Smooth(float smoothing) {
    smooTh = smoothing;
    logging::info("val_Smooth==== {}", text::shortest(smoothing));
}
