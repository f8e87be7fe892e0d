/*
 * Connects the hero to the rest of the open world. He publishes himself as _tpc_obj, fetches the
 * shared panel, health, mission and control objects whenever he is enabled, and answers hooks of
 * his base classes by calling those objects. Enabling also clears what an interrupted attack left
 * behind, so he starts again with no hit box, flight or fire active. During play, stepPowers
 * drives the laser's beam, the two gauges and the aim ray.
 */
#include "openworld/hero/hero.h"

#include "openworld/hero/finders.h"
#include "openworld/hero/hero_setup.h"
#include "openworld/missions/phone_missions.h"
#include "openworld/scene/health_bar.h"
#include "openworld/scene/scene_controller.h"
#include "openworld/scene/vehicle_hud.h"
#include "openworld/vehicles/boarding.h"
#include "openworld/vehicles/controls.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// Many of the names listed here are members of the base classes, such as the hit boxes and gauges.
// Renaming one there means renaming it here too.
COMPONENT(TPC_Obj, HeroMotion) {
    FIELDS(vn_Pannel, vn_Health, gm_Inst, gui_KRV, gc_krv, dv_Inst, _EB_Ai_VN, _On_Air);
    OPERATIONS(Btn_On_Air, Btn_Enemy_Box);

    FIELDS(_HB_Allow_Damage, _Hit_Box_Now, _Hit_Box_H, _Hit_Box_K, _Hit_Box_FF, _HB_Punch, _HB_Kick, _HB_Foot_Force);
    FIELDS(_HB_Timer_P, _HB_Timer_K, _HB_Timer_FF, m_Grounded_Dammage, m_AirJump_Dammage, m_Traffic_Dammage);
    FIELDS(Kick_xXx, m_Kick_Timer, m_Kick_R, m_Kick_L, m_Kick_Ef_Timer, m_Kick_Dammage);
    FIELDS(_Foot_Force_xXx, m_Foot_Force_Timer, m_Foot_Force_R, m_Foot_Force_L, m_Foot_Force_Ef_Timer);
    FIELDS(m_Foot_Force_Min, m_Foot_Force_Max, m_Foot_Force_Direction);
    FIELDS(Punch_xXx, m_Punch_Timer, m_Punch_Combo, m_Punch_R, m_Punch_L, m_Punch_Ef_Timer, m_Punch_Dammage);
    OPERATIONS(_Kick, _Foot_Force, _Punch, Btn_HB_Hand, Btn_HB_Foot, Btn_HB_FootForce, Btn_Hit_Box_Now, _HbAD);
    OPERATIONS(DisTory_HitBox, DisTory);

    FIELDS(Cam_FF, Cam_FF_TimeR, Ui_Player, m_Fly_Dammage, _Fly_PosRot, _Fly_Active, _Fly_Effect, m_Fire_Dammage);
    FIELDS(__Fire_PosRot_Num, _Fire_PosRot_Main, _Fire_PosRot_Left, _Fire_PosRot_Right, _Fire_Active, _Fire_Effect);
    FIELDS(_Fire_Ball, _FB_TimeR, Web_xXx, m_Web_Timer, WC_Val, WC_Max, WC_AD, WC_Txt, WC_Show, m_Web_Dammage);
    FIELDS(WC_Min, _Web_PosRot_L, _Web_PosRot_R, _Web_Side, _Web_Active, _Web_Effect);
    OPERATIONS(_PowerFly, _PowerFire, _Web, _Rope, MC_FF_Active, MC_FF_On, MC_FF_Off);
    OPERATIONS(Fly_On, Fly_Done, Fly_Off, Fire_On, Fire_Ball, Fire_Done, Fire_Off, Web_Done);

    FIELDS(m_Lazer_Dammage, _Lazer_Active, _Lazer_Panel, _Lazer_min, _Lazer_max, _Lazer_down, _Lazer_up, _Lazer_val);
    FIELDS(_Lazer_Image, _Line_Renderer, _Lazer_E_S, _Lazer_E_E, _Sprint_Active, _Sprint_Panel, _Sprint_min,
           _Sprint_max);
    FIELDS(_Sprint_down, _Sprint_up, _Sprint_val, _Sprint_Image, _Sprint_Obj, _Sprint_Run_Min, _Sprint_Run_Max);
    OPERATIONS(_Sprint, _Lazer, Btn_Lazer_Full, Btn_Sprint_Full);

    FIELDS(Emy_Near, min_Distance, max_Distance, my_Distance, _Lazer_Emy_Chk, _Lazer_Old_New);
    FIELDS(_Lazer_Start, _Lazer_End, _Lazer_End_PRS, rca_Pos_Rot, rca_DisT, rca_Pos_Rot_New, rca_DisT_New);
    FIELDS(rca_T_Obj, rca_T_Dis, rca_Layer, rca_Hit, rca_Aim, rca_Cir);
    OPERATIONS(Btn_Look_At, Btn_Look_MWc, Btn_Call_Look, Btn_Emy_Near, IsVisible);

    FIELDS(Dollor_Tag, Dollor_Add, Coins_Tag, Coins_Add, Health_Tag, Health_Add, _HB_Tag, _HB_Emy_Tag, _HB_Allow);
    FIELDS(_HB_Allow_Total, _HB_Allow_Number, numHit, _Effect, _Blood, _B_Allow, _B_On);
    FIELDS(FootStep, LeftFootP, RightFootP, _Foot_Step, Game_Pos_Rot, _Dnc_On, _Dnc_Firework, _Die_Num);
    OPERATIONS(Btn_Trigger_Dollor, Btn_Trigger_Coin, Btn_Trigger_Health, Btn_Dance, Foot_Now, _Die);
}

void TPC_Obj::onCreate() {
    // Set before the base class starts up, so that code run from there can already find him. A
    // hero created later takes over the reference.
    _tpc_obj = this;
    HeroMotion::onCreate();
}

void TPC_Obj::onEnable() {
    // These are read again at each enabling, so an instance replaced while he was disabled is
    // picked up. dv_Inst and _EB_Ai_VN are not among them and must be set before isDriving and
    // Btn_Enemy_Box use them.
    vn_Pannel = VN_Pannel::vn_Pannel;
    vn_Health = VN_Health::vn_Health;
    gm_Inst = Game_Mission::gm_Inst;
    gui_KRV = GameUI_KRV::gui_KRV;
    gc_krv = GameControl_KRV::gc_krv;
    Hit_Box_Off();
    refillWebs();
    // Being parked cuts an attack's clip short of the events that end it.
    Fly_Off();
    Fire_Off();
}

void TPC_Obj::stepPowers() {
    // The beam uses the lock that the aiming code left. The ray comes last, so the gauges have
    // already moved on when it calls DisTory on an enemy.
    stretchBeam();
    stepLaserGauge();
    stepSprintGauge();
    castAimRay();
}

void TPC_Obj::Btn_On_Air(bool onAir) {
    _On_Air = onAir;
    // Passing false clears his own flag only. The one in gui_KRV is lowered by
    // PlaneDropControl::Btn_Auto_Jump at the jump.
    if (onAir) gui_KRV->_On_Air = true;
}

// Switching off does more than stop the volume: Btn_Null first takes every living candidate off
// the list and hides its marker.
void TPC_Obj::Btn_Enemy_Box(bool on) { _EB_Ai_VN->Btn_Null(on); }

void TPC_Obj::startCoinTimer() { vn_Pannel->Btn_Coin_On_Off_Timer(false); }

// vn_Int is looked up at each call rather than kept, here and in setSprinting, so it must exist
// whenever either one runs.
void TPC_Obj::resetCameraTilt() { GameStandard::vn_Int->_Cam_Reset(); }

void TPC_Obj::showDoorButton(bool shown) { gc_krv->Btn_GIV_Door(shown); }

// The answer comes from the vehicle's flag and not from the finder's field of the same name, which
// has no effect.
bool TPC_Obj::isDriving() const { return dv_Inst->Can_Drive_Traffic; }

void TPC_Obj::setSprinting(bool sprinting) { GameStandard::vn_Int->Btn_Sprint(sprinting); }
