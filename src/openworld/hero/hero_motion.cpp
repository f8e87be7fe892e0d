/*
 * Moves the hero from frame to frame and keeps his cameras in line with it. Each frame advances
 * the walk to a car door and then looks for a long fall, while each physics step runs the powers
 * and, on the ground, picks the camera's turn smoothing. The animator's `RopeJump` flag is the
 * memory of a fall: `watchFall` sets it when the ray finds nothing below and has `endFall` clear
 * it near the ground or on a building. The fall camera follows that flag, except that it is held
 * back for rope pulls and the air jump and leaves after a delay.
 */
#include "openworld/hero/hero_motion.h"

#include "movement/cameras/free_look.h"
#include "movement/walking/hero_character.h"
#include "movement/walking/hero_control.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "traversal/climbing/climb_input.h"
#include "traversal/climbing/open_world_climber.h"
#include "traversal/ropes/rope_pull.h"
#include "traversal/ropes/rope_swing.h"
#include "traversal/ropes/rope_throw.h"
#include "traversal/ropes/web_moves.h"

COMPONENT(HeroMotion, Component) {
    FIELDS(_TPC_camera, Instance_mpt, Instance_vfc_krv, Instance_tpi_krv, RayPoint, GroundShake, m_Move, m_Ground);
    FIELDS(c_Rot_Org, c_Rot_Rot, c_v, m_Rot, c_Rot_Cnt, _TP_Cam_Timer_Pwr);
    FIELDS(_JS_Air, _JS_CF2, _JS_Air_2_CF, Coin_Timer_Start, _Target, Main_Camera_A, Main_Camera_G, MC_G, MC_A_Light);
    FIELDS(MC_G_Light, _MC_Once, _MC_Air, m_AirJump_Obj, m_Grounded_Obj, m_AirJump_Active, m_AirJump_Sprint);
    FIELDS(m_AJ_T_Max, m_AJ_T_Min, m_G_T_Max, m_G_T_Min);
    FIELDS(DR_Tag, DR_Speed_Move, DR_Speed_Rot, DR_Speed_Stop, DR_Speed_Stop_Cam, Can_Drive_Traffic, DR_Going);
    FIELDS(DR_Number, DR_Current, DR_Next, DR_Start, DR_Turn_F, DR_Turn_B, DR_End);
    OPERATIONS(Air_Jump, Btn_AirJump_Sprint, Cam_Chk, Btn_JS_Air_Time, Btn_JS_CF2_Time, Btn_Ground_Eff);
    OPERATIONS(Btn_AirJump_Eff, Btn_Rope_J2G, OffFallCam, Btn_Lock_Cam_On, Btn_Lock_Cam_Off);
    OPERATIONS(Btn_T2V_Door_Go, StopToDrive, stop);
}

namespace {

constexpr float kLongFall = 5;  ///< Metres of air under the ray point.
constexpr float kFallCameraExit = 1.4f;
constexpr int kSoftLandingLayer = 19;  ///< Landing on it raises no shock wave.

}  // namespace

void HeroMotion::onCreate() {
    _TPC_player = object();
    _TPC_character = sibling<ThirdPersonCharacternew>();
    _TPC_control = sibling<ThirdPersonUserControlnew>();
    m_Animator = sibling<anim::Animator>();
    m_Rigidbody = sibling<physics::Body>();
    m_CapsuleCollider = sibling<physics::CapsuleCollider>();
    // The free-look component must be fetched before the next line, which replaces the rig with
    // the user control's camera.
    _TPC_Cam_Free = _TPC_camera->get<FreeLookCamnew>();
    _TPC_camera = _TPC_control->m_Cam;
}

void HeroMotion::onFrame() {
    walkToDoor();
    watchFall();
}

void HeroMotion::onPhysicsStep() {
    // This skips the powers too, and leaves `m_Ground` and the smoothing at their last values.
    if (_TPC_control->OffControl) return;
    m_Ground = _TPC_character->m_Grounded;
    stepPowers();
    if (!m_Ground) return;
    c_v = _TPC_control->v;
    m_Rot = c_v < 0;
    c_Rot_Cnt = m_Rot ? c_Rot_Rot : c_Rot_Org;
    _TPC_Cam_Free->m_TurnSmoothing = c_Rot_Cnt;
}

void HeroMotion::Btn_Lock_Cam_On() {
    _TPC_Cam_Free->Btn_Auto_CamF(true);
    // A release that is already pending is kept, not put off: with a time of 3 seconds, locks at 0
    // and at 2 both end at 3.
    if (!isCallPending(&HeroMotion::Btn_Lock_Cam_Off)) callAfter(_TP_Cam_Timer_Pwr, &HeroMotion::Btn_Lock_Cam_Off);
}

void HeroMotion::Btn_Lock_Cam_Off() { _TPC_Cam_Free->Btn_Auto_CamF(false); }

void HeroMotion::watchFall() {
    const bool onBuilding = Instance_tpi_krv->Building_In_Out;
    if (onBuilding) {
        hide(m_AirJump_Sprint);
        // This clears the flag before it is read into `falling`, and `climbing` is true on a
        // building, so neither branch at the end runs in this frame.
        if (m_Animator->getBool("RopeJump")) endFall();
    }
    // Triggers are skipped because pickups and door zones would otherwise count as ground.
    const physics::Filter solid{physics::kDefaultLayers, physics::Triggers::Skip, &object()};
    hit = physics::raycast(RayPoint->position(), -math::kUp, kLongFall, solid);
    const bool falling = m_Animator->getBool("RopeJump");
    const bool climbing = onBuilding || Instance_vfc_krv->inClimbUp;

    // The same length starts and ends a fall. With 6 metres of air under the ray point he begins
    // to fall; at 4 the fall is over, though he has not touched the ground yet.
    if (hit && falling) {
        // Requiring the fall camera keeps the shock wave from falls that never showed it, such as
        // one spent wholly on a rope pull.
        const bool hardLanding = isFallCameraShown() && !climbing && hit.object()->layer() != kSoftLandingLayer;
        if (hardLanding) spawn(GroundShake, object().position(), math::kNoRotation);
        endFall();
    } else if (!hit && !falling && !climbing && !Instance_vfc_krv->canMoveClimb) {
        Btn_Rope_J2G();
        if (!isPulledByRope() && !m_Animator->getBool("AirJump")) show(Instance_mpt->FallCamera->object());
        show(m_AirJump_Sprint);
    }
}

/// A rope or a web that pulls him to a wall or a person carries him through the air, but he does not fall.
bool HeroMotion::isPulledByRope() const {
    const Ref<TPC_RopeHandler> handler = sibling<TPC_RopeHandler>();
    const Ref<TPC_Rope> swing = sibling<TPC_Rope>();
    const Ref<MyRobeHandler> web = sibling<MyRobeHandler>();
    // Each component is tested before its fields are read, so a hero that lacks one of them is
    // still handled.
    return Instance_mpt->throwRopeChk || (handler && handler->Rope_Start) || (swing && swing->move2B) ||
           (web && (web->move || web->movegrab));
}

void HeroMotion::Btn_Rope_J2G() {
    m_Animator->setBool("RopeJump", true);
    _TPC_Cam_Free->Btn_Auto_CamF(false);
}

void HeroMotion::endFall() {
    m_Animator->setBool("RopeJump", false);
    hide(m_AirJump_Sprint);
    if (!isFallCameraShown()) return;
    Instance_mpt->FallCamera->setTrigger("move");
    // The camera object stays active while it plays its exit, so `isFallCameraShown` remains true
    // for these 1.4 seconds. Hiding it at once would cut the exit short.
    callAfter(kFallCameraExit, &HeroMotion::OffFallCam);
}

bool HeroMotion::isFallCameraShown() const { return Instance_mpt->FallCamera->object().active(); }

void HeroMotion::OffFallCam() { hide(Instance_mpt->FallCamera->object()); }
