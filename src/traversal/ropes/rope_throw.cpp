/*
 * Throws a rope at the point aimed at, flies the hero along it and hands him to the climber.
 * `Btn_Rope_Now` sets `throwRopeChk`, `GenerateRope` sends the rope out, and `MovePlayer` sets
 * `isInAir`, which makes each physics step drive the body. `handOver` ends the flight, and `OnNow`
 * later returns the walking controls or leaves him with the climber. `throwRopeChk` marks the
 * whole throw and `isInAir` only the flight; `cc_on` compares them to notice a throw that never
 * took off.
 */
#include "traversal/ropes/rope_throw.h"

#include "movement/walking/hero_character.h"
#include "movement/walking/hero_control.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "traversal/climbing/climb_input.h"
#include "traversal/climbing/open_world_climber.h"
#include "traversal/lines/spring_rope.h"
#include "traversal/ropes/rope_guard.h"

COMPONENT(my_RopeThrow, Component) {
    FIELDS(FallCamera, TPUC, TPC, m_Animator, PlayerRig, PlayerCap, MainCam, RopeLayer, Crosshair, ValidColor);
    FIELDS(InValidColor, isGround, throwRopeChk, RopeFromBuilding, isThowAble, isInAir, MoveSpeed, RDClimb, Rope);
    FIELDS(RopeInitialPos, RopeFinalPos, FreeClimb, Dis, Dis_Once, Dis_min, CallOff);
    OPERATIONS(Btn_Rope_Now, GenerateRope, MovePlayer, OnEnterClimbWithRope, ExtraWork, Btn_Enable_Control);
}

namespace {

constexpr float kAimRange = 500;
constexpr float kPassThroughDelay = 1;
constexpr float kHandBackDelay = 0.85f;

}  // namespace

void my_RopeThrow::onEnable() { Rope->SetThrowTransform(RopeInitialPos); }

void my_RopeThrow::onFrame() {
    // The aim is frozen during a throw, so `RopeFinalPos` stays put while the rope and the hero
    // head for it.
    if (throwRopeChk) return;
    ray = {MainCam->object().position(), MainCam->object().forward()};
    hit = physics::raycast(ray.origin, ray.direction, kAimRange, {RopeLayer, physics::Triggers::Skip});
    isThowAble = static_cast<bool>(hit);
    Crosshair->color = isThowAble ? ValidColor : InValidColor;
    // A miss leaves the rope's end at the last point hit.
    if (isThowAble) RopeFinalPos->setPosition(hit.point);
}

void my_RopeThrow::Btn_Rope_Now() {
    if (throwRopeChk || anotherRopeMoves(*this)) return;
    if (ThirdPersonInput_KRV::Instance->Building_In_Out) {
        RopeFromBuilding = true;
        FreeClimb->ExitClimb();
        logging::info("Exit call From Rope");
    }
    releaseHero(*this);  // He may hang by another climber, or on a rope.
    throwRopeChk = true;
    CallOff = true;
    m_Animator->setTrigger("ThrowRope");
    faceRopeEnd();
    // A second later `cc_on` either lets him pass through things or, if he has not left the ground
    // by then, gives the throw up.
    rearm(kPassThroughDelay, &my_RopeThrow::cc_on);
}

void my_RopeThrow::faceRopeEnd() {
    dummyRot = RopeFinalPos->position() - object().position();
    // Only the heading is used, so he stays upright even when the rope's end is far above him.
    rotaion = {0, math::heading(dummyRot), 0};
    object().setEulerAngles(rotaion);
}

void my_RopeThrow::GenerateRope() {
    if (throwRopeChk) Rope->Throw(RopeFinalPos->position());
}

void my_RopeThrow::MovePlayer() {
    // A call that comes after the throw was given up must not switch off his controls.
    if (!throwRopeChk) return;
    TPC->setEnabled(false);
    TPUC->setEnabled(false);
    faceRopeEnd();  // The stick may have turned him during the throw.
    Dir = math::normalized(RopeFinalPos->position() - object().position());
    ReachPosition = object().position() + Dir;
    PlayerRig->useGravity = false;
    // The flight is driven by velocity, which a kinematic body does not follow.
    PlayerRig->setKinematic(false);
    m_Animator->setBool("MoveNow", true);
    isInAir = true;
}

void my_RopeThrow::onPhysicsStep() {
    if (!isInAir) return;
    const Vec3 way = RopeFinalPos->position() - object().position();
    // Set anew in every step, so he flies straight at the end whatever a contact did to his speed.
    // The lower bound of 0 keeps a negative `MoveSpeed` from sending him backwards.
    PlayerRig->velocity = math::normalized(way) * std::max(MoveSpeed, 0.0f);
    Dis = math::length(way);
    // Uses the `Dis` just measured, before the arrival test. With `Dis_min` 3 and `RDClimb` 1, he
    // becomes solid again at 2.9 and is handed over at 0.9.
    cc_off();
    if (Dis >= RDClimb) return;
    holdHero();
    handOver("FC_ Rope Off Call");
}

/// A throw that came to nothing, because its clip was cut short, is given up here.
void my_RopeThrow::cc_on() {
    if (!isInAir) {
        abandonThrow();
        return;
    }
    // Remembers that the capsule was made a trigger, so `cc_off` restores it once and not in every
    // step near the end.
    Dis_Once = true;
    PlayerCap->isTrigger = true;
}

void my_RopeThrow::abandonThrow() {
    throwRopeChk = false;
    CallOff = false;
    m_Animator->resetTrigger("ThrowRope");
    if (Rope->isOnAction) Rope->Release(false);
    // An earlier hand-over may have left the control off with nobody to return it. `OnNow` does
    // so, unless it is already due, and it works only because `throwRopeChk` was cleared above.
    const bool leftWaiting = TPUC->OffControl && !ThirdPersonInput_KRV::Instance->Building_In_Out;
    if (leftWaiting && !isCallPending(&my_RopeThrow::OnNow)) OnNow();
}

void my_RopeThrow::cc_off() {
    if (Dis < Dis_min && Dis_Once) makeSolid();
}

void my_RopeThrow::makeSolid() {
    Dis_Once = false;
    PlayerCap->isTrigger = false;
}

void my_RopeThrow::OnEnterClimbWithRope() {
    // `handOver` clears `CallOff`, so a flight that has already ended by distance is not ended a
    // second time here.
    if (!CallOff) return;
    holdHero();
    handOver("FC_ Rope Off Call 1");
}

void my_RopeThrow::ExtraWork() { handOver("FC_ Rope Off Call 2"); }

void my_RopeThrow::holdHero() {
    // Holds the body still for the climber. `MovePlayer` had disabled the user control; it runs
    // again, but with `OffControl` set until `OnNow` clears it.
    PlayerRig->setKinematic(true);
    TPUC->OffControl = true;
    TPUC->setEnabled(true);
}

void my_RopeThrow::handOver(const char* message) {
    // On a flight shorter than the delay, `cc_on` would still be due. It would find `isInAir`
    // false and give up a throw that had succeeded.
    cancelCalls(&my_RopeThrow::cc_on);
    makeSolid();
    PlayerRig->velocity = {};
    PlayerRig->useGravity = true;
    isInAir = false;
    m_Animator->setBool("MoveNow", false);
    m_Animator->resetTrigger("ThrowRope");
    TPC->setEnabled(false);
    Rope->Release(true);
    FreeClimb->EnterCustom();
    CallOff = false;
    logging::info("{}", message);
}

void my_RopeThrow::Btn_Enable_Control() {
    PlayerRig->addForce(object().forward() * MoveSpeed, physics::ForceMode::Impulse);
    FreeClimb->TP_Input->input.z = 1;
    // The push gets 0.85 seconds to carry him before `OnNow` decides who has him next.
    callAfter(kHandBackDelay, &my_RopeThrow::OnNow);
}

void my_RopeThrow::OnNow() {
    RopeFromBuilding = false;
    vFreeClimb_KRV& climber = *FreeClimb;
    climber.inClimbUp = false;
    if (throwRopeChk || isInAir) return;  // A new throw has the hero, and will hand him on itself.

    // Still on a building: the climber keeps him, so its drag flags are set again and the walking
    // controls are not touched.
    if (ThirdPersonInput_KRV::Instance->Building_In_Out) {
        logging::info("FC_ OnNow call else");
        climber.canMoveClimb = true;
        climber.dragInfo.canGo = true;
        climber.dragInfo.inDrag = true;
        return;
    }
    logging::info("FC_ OnNow call");
    climber.TP_Input->input.z = 1;
    climber.inClimbEnter = false;
    TPC->setEnabled(true);
    TPC->m_Grounded = true;
    TPUC->setEnabled(true);
    TPUC->OffControl = false;
    // Undoes `holdHero`, so that walking and gravity act on the body again.
    PlayerRig->setKinematic(false);
    PlayerRig->useGravity = true;
}
