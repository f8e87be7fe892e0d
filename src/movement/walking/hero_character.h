#pragma once

#include "movement/walking/character_host.h"
#include "movement/walking/walker.h"

class FreeLookCamnew;

/// The walking hero, who starts in a sky fall, steers in the air and draws the camera in behind him as he runs. His
/// graph also has the bools "OnJump" and "AirJump". Without a host it is a plain walker that never reads the stick.
class ThirdPersonCharacternew : public Walker {
public:
    bool Once = false;        ///< Enabling it does not switch to the sky-fall cameras.
    bool m_Air_Jump = false;  ///< In the sky fall.
    bool m_Grounded = false;
    bool m_Jump = false;     ///< In the air after a jump or a step off an edge.
    bool m_Crouch = false;   ///< The crouch button's switch.
    int m_Grounded_Val = 0;  ///< 1 once this landing has had its effect.
    int xSx = 0;             ///< 1 once the sky fall has ended.
    bool m_Move = false;     ///< Moving forward.
    bool CPIM = false;       ///< Names the secondary stick set; both sets feed the same axes.
    bool unLookCamera = false;
    bool LockCamera = false;  ///< His running has switched the camera's return on.
    float DelayLock = 0;      ///< Seconds of running left before it does.
    float DelayLock_Max = 0;
    Ref<FreeLookCamnew> m_Cam;
    Ref<CharacterHost> m_TPC_Obj;
    bool m_Ani_Apply_Root_Motion = false;  ///< The animator's root-motion switch follows the ground state.
    Ref<Object> _TP_Com;                   ///< The centre of mass while in the air.
    float Air_Movement = 0;                ///< Strength of the steering in the air.
    Vec2 hJoyStick;
    float InputHorizontal = 0;
    float InputVertical = 0;
    float hTurn = 0;
    float m_JumpPower_Up = 12;      ///< Metres a second.
    float m_JumpPower_Forward = 2;  ///< An impulse.
    float m_G_Distance = 0.25f;     ///< Length of the ground ray.
    float m_G_Distance_Org = 0;

    /// Jumps come through `Move` only; this one has no effect.
    void Jump() {}
    void _Crouch();

    void _Kick() { usePower(&CharacterHost::_Kick); }
    void _Rope() { usePower(&CharacterHost::_Rope); }
    void _Foot_Force() { usePower(&CharacterHost::_Foot_Force); }
    void _Punch() { usePower(&CharacterHost::_Punch); }
    void _PowerFly() { usePower(&CharacterHost::_PowerFly); }
    void _PowerFire() { usePower(&CharacterHost::_PowerFire); }
    void _Web() { usePower(&CharacterHost::_Web); }

private:
    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;

    bool isGrounded() const override { return m_Grounded; }
    float& groundRayLength() override { return m_G_Distance; }
    float fullGroundRayLength() const override { return m_G_Distance_Org; }
    void onGroundChecked(bool hit) override;
    void takeOff() override;

    void touchGround();
    void leaveGround();
    void steerInAir();
    void drawCameraBehind();
    void setCameraReturn(bool returning);
    void usePower(void (CharacterHost::*power)());

    DESCRIBED(ThirdPersonCharacternew);
};
