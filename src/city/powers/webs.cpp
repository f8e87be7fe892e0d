/*
 * Times the monster's shot and the hold of the web that it fires. Power_AcTive() starts the clip
 * and, HolD seconds later, aTTack() spawns WebObj. Web_AIE_S plays both ends of the catch: the one
 * marked AiE finds the enemy's own Web_AIE_S and calls trap() on it, and that one then runs
 * through loosen() to release() by delayed calls.
 */
#include "city/powers/webs.h"

#include "city/weapons/damage.h"
#include "platform/animation/animator.h"
#include "platform/kits/character/character_camera.h"
#include "platform/physics/body.h"

COMPONENT(myPowerHandler_Mkd, Component) {
    FIELDS(Btn_Attcak, Pkg_Mkd, Web, HolD, WebObj, Web_Point_P_R, Cam_Mkd, min_FOV, max_FOV, Use_Legs, E_Legs);
    OPERATIONS(Power_AcTive);
}

void myPowerHandler_Mkd::onEnable() {
    for (const Ref<Object>& leg : E_Legs) setShown(leg, Use_Legs);
}

void myPowerHandler_Mkd::Power_AcTive() {
    setAttacking(true);
    Pkg_Mkd->get<anim::Animator>()->play("Attack", anim::Animator::kAnyLayer, 0);
    rearm(HolD, &myPowerHandler_Mkd::aTTack);
}

void myPowerHandler_Mkd::aTTack() {
    // The way its mouth faces, which an upper body may have turned from where its legs walk.
    spawn(WebObj, Web_Point_P_R->position(), Web_Point_P_R->rotation());
    setAttacking(false);
}

// Keeps the flag, the button and the camera's field of view in step. With the button hidden, it
// cannot be pressed again before the shot.
void myPowerHandler_Mkd::setAttacking(bool attacking) {
    Web = attacking;
    setShown(Btn_Attcak, !attacking);
    Cam_Mkd->states[0].fieldOfView = attacking ? max_FOV : min_FOV;
}

COMPONENT(Web_AIE_S, Component) {
    FIELDS(AiE, AiE_Main, Robot, obJ, AiE_web, AiE_rb, Web, HolD, DammAge);
    OPERATIONS(trap);
}

void Web_AIE_S::onEnable() {
    if (AiE) return;
    // A web from before it went back to its pool must not strike it now.
    cancelAllCalls();
    // Without Robot, obJ must be set before the object is enabled, since it is dereferenced here.
    AiE_rb = (Robot ? object() : *obJ).get<physics::Body>();
    Web = false;
    pin(false);
}

void Web_AIE_S::onTriggerEnter(physics::Collider& other) {
    if (!AiE || !city::isFairGame(other)) return;
    obJ = other.object();
    if (const Ref<Web_AIE_S> victim = obJ->get<Web_AIE_S>()) victim->trap();
    destroy(AiE_Main);
}

void Web_AIE_S::pin(bool pinned) {
    setShown(AiE_web, pinned);
    AiE_rb->setKinematic(pinned);
}

void Web_AIE_S::trap() {
    // A new web starts the hold afresh. With HolD at 2, a web at 0 s would release at 4 s, but a
    // second one at 3 s moves that to 7 s, and the harm is done once.
    cancelAllCalls();
    Web = true;
    pin(true);
    callAfter(HolD, &Web_AIE_S::loosen);
}

void Web_AIE_S::loosen() {
    // The flag falls halfway, while the body stays pinned until release().
    Web = false;
    callAfter(HolD, &Web_AIE_S::release);
}

void Web_AIE_S::release() {
    pin(false);
    if (obJ && obJ->active()) city::hurt(obJ, DammAge);
}
