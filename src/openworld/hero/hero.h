#pragma once

#include "openworld/hero/hero_fields.h"
#include "openworld/hero/hero_motion.h"

class DriveVehicle;
class Game_Mission;
class GameControl_KRV;
class GameUI_KRV;
class TPC_Ai_Get_Set;
class VN_Health;
class VN_Pannel;

/// The open world's hero controller: on top of his movement, his powers, his aim, his pickups and the hits he takes.
class TPC_Obj : public HeroMotion,
                public HeroBlows,
                public HeroThrows,
                public HeroGauges,
                public HeroAim,
                public HeroReactions {
public:
    static inline Ref<TPC_Obj> _tpc_obj;

    Ref<VN_Pannel> vn_Pannel;
    Ref<VN_Health> vn_Health;
    Ref<Game_Mission> gm_Inst;
    Ref<GameUI_KRV> gui_KRV;
    Ref<GameControl_KRV> gc_krv;
    Ref<DriveVehicle> dv_Inst;
    Ref<TPC_Ai_Get_Set> _EB_Ai_VN;  ///< His target finder.
    bool _On_Air = false;

    void Btn_On_Air(bool onAir);
    /// Switches the target finder.
    void Btn_Enemy_Box(bool on);

    // Powers.

    void _Kick() override;
    void _Foot_Force() override;
    void _Punch() override;
    void _PowerFly() override;
    void _PowerFire() override;
    void _Web() override;
    void _Rope() override;
    void _Sprint(bool held);
    void _Lazer(bool held);
    void Btn_Lazer_Full();
    void Btn_Sprint_Full();
    void MC_FF_Active();
    void MC_FF_On() { setCloseUp(true); }
    void MC_FF_Off() { setCloseUp(false); }
    /// Hurts a person or a vehicle with the power of that name.
    void DisTory_HitBox(Ref<Object> target, const std::string& power);
    /// Burns it, if the laser is firing.
    void DisTory(Ref<Object> target);

    // The events of their clips.

    void Btn_HB_Hand() { armHitBoxes(_Hit_Box_H, _HB_Punch, _HB_Timer_P); }
    void Btn_HB_Foot() { armHitBoxes(_Hit_Box_K, _HB_Kick, _HB_Timer_K); }
    void Btn_HB_FootForce() { armHitBoxes(_Hit_Box_FF, _HB_Foot_Force, _HB_Timer_FF); }
    void Btn_Hit_Box_Now(Ref<Object> hitBox) { _Hit_Box_Now = hitBox; }
    void _HbAD() { _HB_Allow_Damage = false; }
    void Fly_On();
    void Fly_Done() { spawnAt(_Fly_Effect, _Fly_PosRot); }
    void Fly_Off();
    void Fire_On();
    void Fire_Ball();
    void Fire_Done();
    void Fire_Off() { hide(_Fire_Active); }
    void Web_Done();

    // Aim.

    /// Turns to the target before a power, or to the view when there is none.
    void Btn_Look_At();
    /// The same for each step of the laser.
    void Btn_Look_MWc();
    void Btn_Call_Look();
    void Btn_Emy_Near(Ref<Object> target) { Emy_Near = target; }
    bool IsVisible(Ref<render::Camera> camera, Ref<Object> target);

    // Reactions.

    void Btn_Trigger_Dollor();
    void Btn_Trigger_Coin();
    void Btn_Trigger_Health();
    void Btn_Dance(bool on);
    void Foot_Now();
    void _Die();

private:
    struct Gauge;

    void onCreate() override;
    void onEnable() override;
    void onTriggerEnter(physics::Collider& other) override;
    void stepPowers() override;
    void startCoinTimer() override;
    void resetCameraTilt() override;
    void showDoorButton(bool shown) override;
    bool isDriving() const override;
    void setSprinting(bool sprinting) override;

    static void spawnAt(const Ref<Object>& effect, const Ref<Object>& origin);
    bool startCooldown(bool& cooling, float seconds);
    void flashTrails(const List<Ref<Object>>& trails, float seconds, void (TPC_Obj::*hideTrails)());
    void _Kick_Ef_Off() { hideAll({m_Kick_R, m_Kick_L}); }
    void _Foot_Force_Ef_Off() { hideAll({m_Foot_Force_R, m_Foot_Force_L}); }
    void _Punch_Ef_Off() { hideAll({m_Punch_R, m_Punch_L}); }
    void armHitBoxes(const List<Ref<Object>>& boxes, bool& armed, float seconds);
    void Hit_Box_Off();
    void FB_Off();
    void setCloseUp(bool on);
    void refillWebs();

    void stepLaserGauge();
    void stepSprintGauge();

    void dropTarget();
    bool measureTarget();
    void faceTarget();
    void stretchBeam();
    void castAimRay();

    void takeHit(const Object& attacker);
    void stagger();

    DESCRIBED(TPC_Obj);
};
