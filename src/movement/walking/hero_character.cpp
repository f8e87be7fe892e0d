/*
 * Turns ground checks into the hero's jump, sky-fall and landing states, and uses them to steer
 * him in the air and to draw the camera behind him. onGroundChecked sets the flags, and the
 * physics step reads them, first for the steering and then for the camera. onCreate must come
 * before onEnable, which needs the host found there.
 */
#include "movement/walking/hero_character.h"

#include "movement/cameras/free_look.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"

COMPONENT(ThirdPersonCharacternew, Walker) {
    FIELDS(Once, m_Air_Jump, m_Grounded, m_Jump, m_Crouch, m_Grounded_Val, xSx, m_Move, CPIM, unLookCamera, LockCamera);
    FIELDS(DelayLock, DelayLock_Max, m_Cam, m_TPC_Obj, m_Ani_Apply_Root_Motion, _TP_Com, Air_Movement, hJoyStick,
           hTurn);
    FIELDS(m_JumpPower_Up, m_JumpPower_Forward, m_G_Distance);
    OPERATIONS(Jump, _Crouch, _Kick, _Rope, _Foot_Force, _Punch, _PowerFly, _PowerFire, _Web);
}

void ThirdPersonCharacternew::onCreate() {
    takeParts();
    // groundRayLength lends m_G_Distance out by reference, so takeOff needs this copy to restore
    // it.
    m_G_Distance_Org = m_G_Distance;
    m_TPC_Obj = sibling<CharacterHost>();
    if (!m_TPC_Obj) return;
    m_Air_Jump = true;
    m_TPC_Obj->Btn_AirJump_Sprint(true);
}

void ThirdPersonCharacternew::onEnable() {
    if (m_TPC_Obj && !Once) m_TPC_Obj->Air_Jump(true);
}

void ThirdPersonCharacternew::onPhysicsStep() {
    if (Air_Movement != 0 && (m_Air_Jump || m_Jump)) steerInAir();
    drawCameraBehind();
}

void ThirdPersonCharacternew::_Crouch() {
    m_Grounded = false;
    m_Jump = false;
    m_Crouch = !m_Crouch;
    m_Animator->setBool("Crouch", m_Crouch);
}

void ThirdPersonCharacternew::usePower(void (CharacterHost::*power)()) {
    if (m_Grounded && m_TPC_Obj) (m_TPC_Obj.get()->*power)();
}

void ThirdPersonCharacternew::onGroundChecked(bool hit) {
    if (m_Ani_Apply_Root_Motion) m_Animator->applyRootMotion = hit;
    m_Crouching = false;
    if (hit) {
        touchGround();
    } else {
        leaveGround();
    }
}

void ThirdPersonCharacternew::touchGround() {
    m_Jump = false;
    m_Air_Jump = false;
    m_Grounded = true;
    m_Animator->setBool("OnJump", false);
    m_Animator->setBool("AirJump", false);
    // Nothing in this class sets xSx back to 0, so the first landing is reported once;
    // m_Grounded_Val returns to 0 in leaveGround, so the effect below comes once for each landing
    // and not at each check.
    if (std::exchange(xSx, 1) == 0 && m_TPC_Obj) m_TPC_Obj->onFirstLanding();
    if (std::exchange(m_Grounded_Val, 1) == 0 && m_TPC_Obj) m_TPC_Obj->Btn_Ground_Eff();
}

void ThirdPersonCharacternew::leaveGround() {
    m_Grounded_Val = 0;
    m_Jump = !m_Air_Jump;
    // During the sky fall m_Jump stays false and "OnJump" is not set; touchGround ends that fall.
    if (m_Air_Jump) return;
    m_Grounded = false;
    m_Animator->setBool("OnJump", true);
}

void ThirdPersonCharacternew::takeOff() {
    m_Grounded = false;
    if (m_Ani_Apply_Root_Motion) m_Animator->applyRootMotion = false;
    // Replaces the vertical speed instead of adding to it, so a jump rises equally fast whatever
    // the speed before.
    m_Rigidbody->velocity.y = m_JumpPower_Up;
    m_Rigidbody->addForce(object().forward() * m_JumpPower_Forward, physics::ForceMode::Impulse);
    m_G_Distance = m_G_Distance_Org;
}

void ThirdPersonCharacternew::steerInAir() {
    InputHorizontal = input::axis("Horizontal");
    InputVertical = input::axis("Vertical");
    hJoyStick = {InputHorizontal, InputVertical};
    // Pushing forward takes away turning: with the stick fully sideways, a forward 0.5 leaves 0.75
    // of the turn and 1 leaves none, while pulling back leaves it whole.
    const float turn = InputHorizontal * (1 - std::abs(InputVertical) * math::clamp01(InputVertical));
    hTurn = math::lerp(hTurn, Air_Movement * turn, timing::delta() * Air_Movement);

    physics::Body& body = *m_Rigidbody;
    body.addLocalTorque(math::kUp * (hTurn * body.mass));
    body.addLocalForce(math::kForward * std::max(Air_Movement * InputVertical * body.mass, 0.0f));
    if (_TP_Com) body.setCenterOfMass(object().pointToLocal(_TP_Com->position()));
}

void ThirdPersonCharacternew::drawCameraBehind() {
    m_Move = m_ForwardAmount > 0;
    if (m_TPC_Obj) m_TPC_Obj->setMovingForward(m_Move);
    if (!m_Grounded || !m_Cam) return;

    if (!m_Move) {
        // Runs once after he stops, so a return that Btn_Auto_CamF switches on while he stands is
        // left alone.
        if (std::exchange(unLookCamera, false)) setCameraReturn(false);
    } else if (input::axis("Mouse X") != 0 || input::axis("Mouse Y") != 0) {
        setCameraReturn(false);
    } else if (!LockCamera && DelayLock > 0) {
        DelayLock -= timing::delta();
    } else if (!LockCamera) {
        unLookCamera = true;
        // Refilled for the next time: after a look he must run this long again before the return
        // comes on.
        DelayLock = DelayLock_Max;
        setCameraReturn(true);
    }
}

void ThirdPersonCharacternew::setCameraReturn(bool returning) {
    LockCamera = returning;
    m_Cam->m_HorizontalAutoReturn = returning;
    m_Cam->m_VerticalAutoReturn = returning;
}
