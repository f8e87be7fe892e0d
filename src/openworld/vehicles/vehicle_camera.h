#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

namespace ui {
class Text;
}
class AIContoller;
class AIVehicle;

/// Moves the camera rig while the hero drives. By the vehicle's speed it also arms its hit box and offers the hand
/// brake.
class VehicleCamera : public Component {
public:
    bool Camera_360 = false;  ///< The view is dragged round rather than following behind.
    Ref<AIContoller> aicontoller;
    Ref<Object> target;
    Ref<AIVehicle> aivehicle;
    Ref<Object> _Hit_Box;

    bool _Active = false;          ///< Allows the return routine.
    bool _Auto_Rot = false;        ///< The dragged view swings back behind the vehicle.
    bool _AR_SCtn_Active = false;  ///< The return routine runs.
    bool _AR_S_Check = false;      ///< At `_AR_Speed_Min` or above.
    int _AR_Speed = 0;             ///< The speed when it was last polled.
    Ref<ui::Text> _AR_Text;
    float _AR_Speed_Update = 0;  ///< Seconds between polls.
    float _AR_Speed_Min = 0;
    float _AR_Speed_Max = 0;
    bool _AR_Speed_Max_Active = false;
    float _AR_Timer_FT = 0;  ///< Seconds of swinging back after it is enabled.
    float _AR_Timer_Call = 0;
    float _AR_Timer_Current = 0;
    float _AR_Timer_MM_Spd = 0;  ///< The return routine's wait when fast,
    float _AR_Timer_MM_Rot = 0;  ///< and when slow.

    bool _HB_KRV = false;  ///< The hand-brake button is shown.
    float _HB_Val = 0;     ///< The speed from which it is.
    Ref<Object> _HandBeak;

    float m_TurnSmoothing = 0;
    float m_TurnSpeed = 0;
    float m_TiltMax = 0;
    float m_TiltMin = 0;
    float m_LookAngle = 0;
    float m_TiltAngle = 0;
    Vec3 m_PivotEulers;
    Quat m_PivotTargetRot;
    Quat m_TransformTargetRot;

    float distance = 0;
    float height = 0;
    float Angle = 0;
    bool _Auto_Return = false;  ///< Asks for the pivot to be reset.
    bool _Auto_Return_Timer = false;
    float AR_Speed = 0;
    bool AR_Cam_Allow = false;
    Ref<Object> AR_Cam_Pivot;
    Ref<Object> AR_Cam_Reset;
    float smooth = 0;  ///< Seconds by which the view lags a turn.
    bool smooth_active = false;
    float smooth_min = 0;
    float smooth_max = 0;
    float smooth_timer = 0;
    int Switch = 0;  ///< 0 follows; from 1 up, that entry of `cameraSwitchView`.
    List<Ref<Object>> cameraSwitchView;
    LayerMask lineOfSightMask;
    float yVelocity = 0;
    float xVelocity = 0;

    void nextView();
    void FT_Str();
    void FT_End() { _Auto_Rot = false; }
    void Check_Speed();
    void Check_Speed_Hit_Box(bool armed) { setShown(_Hit_Box, armed); }
    void Btn_HandBreak();
    /// Disarms the vehicle's hit box and collector.
    void s_set();
    void Cam_Chk();
    float AdjustLineOfSight(Vec3 origin, Vec3 direction) const;

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onLateFrame() override;

    Routine AutoReturnCamera();
    void lookAround();
    void follow();
    void takeFixedView();
    void foldRig();
    void unfoldRig();

    /// A part of the rig, and the local pose that it has on foot.
    struct FoldedPart {
        Ref<Object> part;
        Vec3 position;
        Quat rotation;
    };
    std::vector<FoldedPart> folded_;

    DESCRIBED(VehicleCamera);
};
