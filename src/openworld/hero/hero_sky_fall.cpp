// The hero's fall from the plane, and the hand-over of cameras and sticks when he first lands.
#include "movement/cameras/free_look.h"
#include "movement/walking/hero_control.h"
#include "openworld/hero/hero_motion.h"
#include "platform/animation/animator.h"
#include "platform/kits/markers/map_marker.h"
#include "platform/kits/tween/tween_component.h"
#include "platform/render/camera.h"

namespace {

constexpr float kLandingShot = 2;  ///< Seconds for which the air camera stays after the landing.

// Does nothing when the owner has no such component, so a camera may lack a marker camera, a tween
// or an animator.
template <class T>
void switchIfPresent(const Object& owner, bool enabled) {
    if (const Ref<T> component = owner.get<T>()) component->setEnabled(enabled);
}

// Turns the marker camera on the same object on and off with the camera, so the two never differ
// after a switch.
void switchCamera(render::Camera& camera, bool enabled) {
    camera.setEnabled(enabled);
    switchIfPresent<kits::MarkerCamera>(camera.object(), enabled);
}

}  // namespace

// Puts the animation, the tilt limits of the free camera and the sprint object into the falling or
// the ground state together. The limits are only set here; `onFirstLanding` resets the tilt itself
// afterwards.
void HeroMotion::Btn_AirJump_Sprint(bool falling) {
    m_AirJump_Active = falling;
    m_Animator->setBool("AirJump", falling);
    _TPC_Cam_Free->m_TiltMax = falling ? m_AJ_T_Max : m_G_T_Max;
    _TPC_Cam_Free->m_TiltMin = falling ? m_AJ_T_Min : m_G_T_Min;
    setShown(m_AirJump_Sprint, falling);
}

// The falling half may run repeatedly, but the landing half sets `_MC_Once`, after which each
// later call returns at once and leaves cameras, lights and sticks as they are.
void HeroMotion::Air_Jump(bool falling) {
    if (_MC_Once) return;
    _MC_Air = falling;
    setShown(MC_A_Light, falling);
    setShown(MC_G_Light, !falling);
    if (falling) {
        Btn_JS_Air_Time();
        switchCamera(*Main_Camera_G, false);
        switchCamera(*Main_Camera_A, true);
        switchIfPresent<kits::Tween>(Main_Camera_A->object(), true);
        return;
    }
    Btn_AirJump_Eff();
    Btn_JS_CF2_Time();
    switchIfPresent<anim::Animator>(Main_Camera_A->object(), true);
    // The ground camera is still off here. It gets its rotation now, so that it already faces the
    // right way when `Cam_Chk` turns it on two seconds later.
    Main_Camera_G->object().setRotation(MC_G->rotation());
    callAfter(kLandingShot, &HeroMotion::Cam_Chk);
    _MC_Once = true;
}

void HeroMotion::onFirstLanding() {
    Btn_AirJump_Sprint(false);
    if (_Target) switchIfPresent<anim::Animator>(*_Target, false);
    Air_Jump(false);
    resetCameraTilt();
}

void HeroMotion::Cam_Chk() {
    switchCamera(*Main_Camera_A, false);
    switchCamera(*Main_Camera_G, true);
    hide(Main_Camera_A->object());
}

void HeroMotion::Btn_JS_Air_Time() {
    _JS_Air_2_CF = true;
    show(_JS_Air);
    hide(_JS_CF2);
    _TPC_control->CF_2_SA = false;
}

// The counterpart of `Btn_JS_Air_Time`. Besides swapping the sticks back, it starts the coin
// timer, which therefore waits for the landing.
void HeroMotion::Btn_JS_CF2_Time() {
    _JS_Air_2_CF = false;
    hide(_JS_Air);
    show(_JS_CF2);
    Coin_Timer_Start = true;
    startCoinTimer();
    _TPC_control->CF_2_SA = true;
}

void HeroMotion::Btn_Ground_Eff() { spawn(m_Grounded_Obj, object().position(), object().rotation()); }

void HeroMotion::Btn_AirJump_Eff() { spawn(m_AirJump_Obj, object().position(), object().rotation()); }
