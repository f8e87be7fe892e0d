// The hero's rope, sky swing and grab, and what he does about climbing.
#include "city/level/city_controller.h"
#include "city/powers/power_handler.h"
#include "city/weapons/damage.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/kits/character/character.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"
#include "platform/render/line.h"

namespace {

// Seconds for which move2Self presses him forward against the wall after a pull, with the pad off.
constexpr float kWallWalkTime = 1;

// A miss has no object to ask for a name, so the hit is tested first. Whatever is not named
// exactly "Building" counts as a miss, even on a layer that the ray can strike.
bool isBuilding(const physics::Hit& hit) { return hit && hit.object()->name() == "Building"; }

}  // namespace

// followRopes() writes points 0 and 1 on each call, so the line must have both.
void myPowerHandler::my_LR_Rope() { line().points.resize(2); }

void myPowerHandler::followRopes() {
    // The steps below depend on their order: the rope's ends are set before pull(), which then
    // moves point 0 to the wall.
    if (SwIng2B && climber().JumpingBuild) climber().EnterClimb();
    if (input::buttonPressed("GrapEnem") && Emy_Near) throwGrab();
    applyPushes();
    setLinePoint(0, movegrab ? secondPos : OriginPos->position());
    setLinePoint(1, startpoint->position());
    lookForBuilding();
    if (input::buttonPressed("Rope")) shootRope();
    if (input::buttonPressed("SkySwing")) startSwing();
    // The pending check keeps one delay running. Without it, each call during the jump would
    // schedule another.
    if (climber().JumpingBuild && !isCallPending(&myPowerHandler::falseJump)) {
        callAfter(kJumpFlagTime, &myPowerHandler::falseJump);
    }
    if (move2B) pull();
    if (jFalsEnd && character().grounded) {
        jFalsEnd = false;
        Lr_Off();
    }
    if (animator().getBool("SkyswingSec") && !isCallPending(&myPowerHandler::Of1)) {
        callAfter(kHurdleTime, &myPowerHandler::Of1);
    }
    if (movegrab && advanceGrab(totalTime)) endGrab(totalTime);
    if (move2Self) character().holdForward();
}

void myPowerHandler::falseJump() { climber().JumpingBuild = false; }

void myPowerHandler::Of1() { animator().setBool("SkyswingSec", false); }

void myPowerHandler::throwGrab() {
    // Adding the flattened offset to his own position gives a point level with him, so an enemy on
    // a roof turns him without tipping him back.
    Pkg_Sdy->lookAt(Pkg_Sdy->position() + math::flat(Emy_Near->position() - Pkg_Sdy->position()));
    setSwingLayer(true);
    animator().setTrigger("ropethow");
}

void myPowerHandler::Startjum1() {
    // This is a separate call from throwGrab(), and the enemy may be gone by now.
    if (!Emy_Near) return;
    movegrab = true;
    firstPos = object().position();
    secondPos = Emy_Near->position();
}

void myPowerHandler::lookForBuilding() {
    ray = {CamCam->position(), CamCam->forward()};
    const physics::Hit seen = physics::raycast(ray.origin, ray.direction, kAimRange, gBuil);
    // pull() reads this hit on every call, so a miss during a pull must not empty it. Another
    // building in view does replace it.
    if (seen || !move2B) hit = seen;
}

// Switches all that differs on a rope or a wall. While allow_Hit is off, an enemy bullet still
// costs health but cannot make him flinch.
void myPowerHandler::setRopeMode(bool on) {
    ropeNow = on;
    allow_Hit = !on;
    body().useGravity = !on;
    for (const Ref<Object>& button : UI_Rope) setShown(button, !on);
    if (on) {
        onGround_No();
    } else {
        onGround_Yes();
    }
}

void myPowerHandler::shootRope() {
    climber().ExitClimb();
    faceCameraHeading();
    hit = physics::raycast(CamCam->position(), CamCam->forward(), kAimRange, BuilWall);
    // A throw that misses goes through the same steps with false, which gives back gravity, the
    // buttons and flinching, and hides the line.
    move2B = isBuilding(hit);
    if (move2B) leaveFlight();
    setRopeMode(move2B);
    setZipPose(move2B);
    setShown(line().object(), move2B);
    noteThrow();
    // The zip measures its progress with totalTime, so each throw starts it again from zero.
    totalTime = 0;
    if (move2B) setLinePoint(0, hit.point);
}

void myPowerHandler::pull() {
    setLinePoint(0, hit.point);
    Pad_Off();
    // The goal stands off from the wall by the capsule's radius, so that he does not end inside
    // it. With a wall at x = 10 whose normal is -x and a radius of 0.5, he is pulled to x = 9.5.
    if (!advanceZip(totalTime, hit.point + hit.normal * Pkg_Sdy->get<physics::CapsuleCollider>()->localRadius()))
        return;
    endZip(totalTime);
    move2B = false;
    move2Self = true;
    // The climber turns rope mode on again, if it finds a hold.
    setRopeMode(false);
    climber().Pkg_C = true;
    climber().EnterClimb();
    callAfter(kWallWalkTime, &myPowerHandler::Off_GB);
}

void myPowerHandler::leaveFlight() {
    // Flight holds his height, which a pull, a climb and a swing must be free to change.
    if (chk_Fly) city::game().Btn_Fly_Active();
}

// Gives back the pad that pull() keeps off on each of its calls.
void myPowerHandler::Off_GB() {
    move2Self = false;
    Pad_On();
}

void myPowerHandler::startSwing() {
    leaveFlight();
    climber().ExitClimb();
    // disch() reads at_Climb to learn whether a wall was caught, so a climb from before this swing
    // must not count.
    at_Climb = End = false;
    skySwingMove = true;
    // Must come before jump() below. endSwing() puts J_OrgH back.
    character().jumpHeight = J_Chg;
    body().useGravity = false;
    onGround_No();
    hideAll(UI_Other);
    Hit_No();
    animator().setBool("SkyswingSec", false);
    character().jump();
    faceCameraHeading();
    hit = physics::raycast(forSkyRayOrigin->position(), forSkyRayOrigin->forward(), kAimRange);
    val_Smooth(kSwingSmoothing);
    playSkySwing();
}

void myPowerHandler::MoveForSkySwing() {
    if (!advanceSkySwing(totalTime)) return;
    endSkySwing(totalTime);
    val_Smooth(g_Smooth);
    useGroundFraming();
}

void myPowerHandler::disch() {
    endSwing();
    city::spawnUpright(SkyPower, object());
    strikeAround();
    // On a wall he must stay without gravity, so rope mode is left as Chk_Climb() set it.
    // Otherwise this ends the weightlessness that startSwing() began.
    if (!at_Climb) setRopeMode(false);
}

void myPowerHandler::endSwing() {
    skySwingMove = false;
    character().jumpHeight = J_OrgH;
    showAll(UI_Other);
    Lr_Off();
}

void myPowerHandler::DetectHurdleR() {
    if (!isBuilding(probeAhead(BuilWall))) return;
    climber().EnterClimb();
    // followRopes() sees this flag and has Of1() clear it after kHurdleTime.
    animator().setBool("SkyswingSec", true);
}

void myPowerHandler::DetectHurdleS() {
    if (probeAhead(swingLayer)) setZipPose(false);
}

void myPowerHandler::Chk_Climb(bool climbing) {
    hide(Fast_Effect);
    at_Climb = climbing;
    // A wall that he flies into and takes hold of ends the flight, as a rope that catches one does.
    if (climbing) leaveFlight();
    // Rope mode changes just when climbing differs from it. A repeated call with the same answer
    // does not end a swing again, but still sets the smoothing.
    if (ropeNow != climbing) {
        // A wall may end a swing before its clip does.
        if (skySwingMove) setSwingLayer(false);
        Force_forward = Force_up = false;
        endSwing();
        setRopeMode(climbing);
    }
    val_Smooth(climbing ? b_Smooth : g_Smooth);
}
