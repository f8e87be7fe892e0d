/*
 * Turns a camera rig in two parts: the rig itself carries the heading and its pivot the tilt. Each
 * frame, turn and tilt work out two goal rotations from the look axes, and onFrame eases both
 * objects towards them. The two return flags decide, for each axis, whether the look adds up or
 * the rig comes back by itself.
 */
#include "movement/cameras/free_look.h"

#include "platform/input/cursor.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

COMPONENT(FreeLookCamnew, PivotBasedCameraRignew) {
    FIELDS(m_MoveSpeed, m_TurnSpeed, m_TurnSmoothing, m_TiltMax, m_TiltMin, m_VerticalAutoReturn);
    FIELDS(m_HorizontalAutoReturn, _Auto, m_LockCursor, m_LookAngle, m_TiltAngle, LookCamera, CF_2_SA);
    OPERATIONS(Btn_Auto_CamF);
}

void FreeLookCamnew::onCreate() {
    PivotBasedCameraRignew::onCreate();
    flcn_Inst = this;
    input::setCursorLocked(m_LockCursor);
    m_PivotEulers = m_Pivot->localEulerAngles();
    m_PivotTargetRot = m_Pivot->localRotation();
    m_TransformTargetRot = object().localRotation();
}

void FreeLookCamnew::onDisable() { input::setCursorLocked(false); }

void FreeLookCamnew::Btn_Auto_CamF(bool returning) {
    // ThirdPersonCharacternew writes the two return flags below without this method, so _Auto can
    // differ from them.
    _Auto = returning;
    m_HorizontalAutoReturn = returning;
    m_VerticalAutoReturn = returning;
}

void FreeLookCamnew::FollowTarget(float seconds) {
    if (m_Target) object().setPosition(math::lerp(object().position(), m_Target->position(), m_MoveSpeed * seconds));
}

void FreeLookCamnew::onFrame() {
    PivotBasedCameraRignew::onFrame();
    if (m_LockCursor && input::pointerReleased()) input::setCursorLocked(true);
    if (timing::scale() <= 0) return;

    turn(input::axis("Mouse X"));
    tilt(input::axis("Mouse Y"));
    const float share = m_TurnSmoothing > 0 ? m_TurnSmoothing * timing::delta() : 1;
    m_Pivot->setLocalRotation(math::slerp(m_Pivot->localRotation(), m_PivotTargetRot, share));
    object().setLocalRotation(math::slerp(object().localRotation(), m_TransformTargetRot, share));
}

void FreeLookCamnew::turn(float look) {
    if (!m_HorizontalAutoReturn) {
        m_LookAngle += look * m_TurnSpeed;
    } else if (m_Target) {
        // The shorter way round: from 350 to a heading of 10 it is 20 forwards, not 340 back.
        const float behind = math::deltaAngle(m_LookAngle, math::heading(m_Target->forward()));
        m_LookAngle += behind * math::clamp01(m_TurnSmoothing * timing::delta());
    }
    m_TransformTargetRot = math::euler(0, m_LookAngle, 0);
}

void FreeLookCamnew::tilt(float look) {
    if (m_VerticalAutoReturn) {
        // Here the tilt mirrors the axis instead of adding up, so it is 0 again when the axis
        // rests; with m_TiltMin at 40, a look of 0.5 gives -20.
        m_TiltAngle = look > 0 ? -m_TiltMin * math::clamp01(look) : m_TiltMax * math::clamp01(-look);
    } else {
        m_TiltAngle = math::clamp(m_TiltAngle - look * m_TurnSpeed, -m_TiltMin, m_TiltMax);
    }
    m_PivotTargetRot = math::euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);
}
