#pragma once

#include "movement/cameras/pivot_rig.h"

namespace render {
class Camera;
}

/// The hero's camera rig: turned by the axes "Mouse X" and "Mouse Y", or returning behind its target by itself.
class FreeLookCamnew : public PivotBasedCameraRignew {
public:
    static inline Ref<FreeLookCamnew> flcn_Inst;

    float m_MoveSpeed = 0;
    float m_TurnSpeed = 0;      ///< Degrees for one unit of the look axes.
    float m_TurnSmoothing = 0;  ///< A rate; 0 turns at once.
    float m_TiltMax = 0;        ///< Degrees that it can look down.
    float m_TiltMin = 0;        ///< Degrees that it can look up.
    bool m_VerticalAutoReturn = false;
    bool m_HorizontalAutoReturn = false;
    bool _Auto = false;
    bool m_LockCursor = false;
    float m_LookAngle = 0;
    float m_TiltAngle = 0;
    Vec3 m_PivotEulers;
    Quat m_PivotTargetRot;
    Quat m_TransformTargetRot;
    Ref<render::Camera> LookCamera;
    bool CF_2_SA = false;

    /// Switches both automatic returns.
    void Btn_Auto_CamF(bool returning);

private:
    void onCreate() override;
    void onDisable() override;
    void onFrame() override;
    void FollowTarget(float seconds) override;

    void turn(float look);
    void tilt(float look);

    DESCRIBED(FreeLookCamnew);
};
