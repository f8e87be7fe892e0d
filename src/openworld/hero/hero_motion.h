#pragma once

#include "movement/walking/character_host.h"
#include "platform/core/component.h"
#include "platform/physics/listeners.h"
#include "platform/physics/queries.h"

namespace anim {
class Animator;
}
namespace render {
class Camera;
}
class FreeLookCamnew;
class KRV_Door_Right;
class my_RopeThrow;
class ThirdPersonCharacternew;
class ThirdPersonInput_KRV;
class ThirdPersonUserControlnew;
class vFreeClimb_KRV;

/// The half of the hero controller `TPC_Obj` that deals with moving: the sky fall and its camera hand-over, long falls,
/// the walk to a car door and the camera locks. It must stand before the character on the hero's object.
class HeroMotion : public Component, public CharacterHost, public physics::ContactListener {
public:
    Ref<Object> _TPC_player;
    Ref<ThirdPersonCharacternew> _TPC_character;
    Ref<ThirdPersonUserControlnew> _TPC_control;
    Ref<FreeLookCamnew> _TPC_Cam_Free;
    Ref<Object> _TPC_camera;  ///< Given as the camera rig; from creation on it is the user control's camera.
    Ref<anim::Animator> m_Animator;
    Ref<physics::Body> m_Rigidbody;
    Ref<physics::CapsuleCollider> m_CapsuleCollider;
    Ref<my_RopeThrow> Instance_mpt;
    Ref<vFreeClimb_KRV> Instance_vfc_krv;
    Ref<ThirdPersonInput_KRV> Instance_tpi_krv;

    // Walking and falling.

    Ref<Object> RayPoint;  ///< Where the fall ray starts.
    physics::Hit hit;
    Ref<Object> GroundShake;  ///< The shock wave after a long fall.
    bool m_Move = false;
    bool m_Ground = false;
    float c_Rot_Org = 0;  ///< The camera's turn smoothing.
    float c_Rot_Rot = 0;  ///< The same while he walks backward.
    float c_v = 0;
    bool m_Rot = false;  ///< Walking backward.
    float c_Rot_Cnt = 0;
    float _TP_Cam_Timer_Pwr = 0;  ///< Seconds that a camera lock lasts.

    // The sky fall.

    Ref<Object> _JS_Air;  ///< The sticks in the air.
    Ref<Object> _JS_CF2;  ///< The sticks on the ground.
    bool _JS_Air_2_CF = false;
    bool Coin_Timer_Start = false;
    Ref<Object> _Target;                ///< Its animator stops at the first landing.
    Ref<render::Camera> Main_Camera_A;  ///< In the air.
    Ref<render::Camera> Main_Camera_G;  ///< On the ground.
    Ref<Object> MC_G;                   ///< The ground camera takes its rotation at the first landing.
    Ref<Object> MC_A_Light;
    Ref<Object> MC_G_Light;
    bool _MC_Once = false;  ///< The first landing has happened.
    bool _MC_Air = false;
    Ref<Object> m_AirJump_Obj;   ///< The effect of the first landing.
    Ref<Object> m_Grounded_Obj;  ///< The effect of every landing.
    bool m_AirJump_Active = false;
    Ref<Object> m_AirJump_Sprint;  ///< The speed lines.
    float m_AJ_T_Max = 0;          ///< The camera's tilt limits in the air.
    float m_AJ_T_Min = 0;
    float m_G_T_Max = 0;  ///< The same on the ground.
    float m_G_T_Min = 0;

    // The walk to a car door.

    std::string DR_Tag;
    float DR_Speed_Move = 0;
    float DR_Speed_Rot = 0;
    float DR_Speed_Stop = 0;         ///< Seconds after which the walk is given up.
    float DR_Speed_Stop_Cam = 0;     ///< Seconds after which the camera is free again.
    bool Can_Drive_Traffic = false;  ///< He sits in a vehicle.
    bool DR_Going = false;
    int DR_Number = 0;
    Ref<Object> DR_Current;
    Ref<Object> DR_Next;
    bool DR_Start = false;
    bool DR_Turn_F = false;
    bool DR_Turn_B = false;
    bool DR_End = false;

    void Air_Jump(bool falling) override;
    void Btn_AirJump_Sprint(bool falling) override;
    void Cam_Chk();
    void Btn_JS_Air_Time();
    void Btn_JS_CF2_Time();
    void Btn_Ground_Eff() override;
    void Btn_AirJump_Eff();
    /// Marks him as falling.
    void Btn_Rope_J2G();
    void OffFallCam();
    void Btn_Lock_Cam_On();
    void Btn_Lock_Cam_Off();
    void Btn_T2V_Door_Go();
    void StopToDrive();
    void stop();

protected:
    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerStay(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

    /// Each physics step in which no climber has the hero.
    virtual void stepPowers() = 0;
    virtual void startCoinTimer() = 0;
    virtual void resetCameraTilt() = 0;
    virtual void showDoorButton(bool shown) = 0;
    virtual bool isDriving() const = 0;

private:
    void onPhysicsStep() override;
    void onFirstLanding() override;
    void setMovingForward(bool moving) override { m_Move = moving; }

    void watchFall();
    void endFall();
    bool isFallCameraShown() const;
    bool isPulledByRope() const;
    void readDoorZone(const KRV_Door_Right& zone);
    void walkToDoor();
    void setControlsEnabled(bool enabled);

    DESCRIBED(HeroMotion);
};
