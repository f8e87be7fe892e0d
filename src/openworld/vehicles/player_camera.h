#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

class GameControl_KRV;

/// The plain walker's orbit camera, which sways as he moves. Its object is also the point that the town's population
/// is kept around.
class PlayerCamera : public Component {
public:
    bool _TPC_My = false;  ///< Another camera has the rig, so this one stays idle.
    Ref<GameControl_KRV> gc_krv;
    Ref<Object> target;
    LayerMask lineOfSightMask;
    float smoothTime = 0.15f;
    float smoothRotate = 0.1f;
    float xSpeed = 150;
    float ySpeed = 150;
    float yMinLimit = -40;
    float yMaxLimit = 60;
    float cameraDistance = 2.5f;
    Vec3 targetOffset;
    bool visibleMouseCursor = true;
    float x = 0;  ///< The wished yaw.
    float y = 0;  ///< The wished pitch.
    float z = 0;
    float xSmooth = 0;
    float ySmooth = 0;
    float zSmooth = 0;
    float xSmooth2 = 0;  ///< The eased look input, by which the view leads.
    float ySmooth2 = 0;
    float distance = 10;
    Vec3 targetPos;
    Quat rotation;

    /// A triangle wave over time, from -length / 2 to length / 2.
    float CameraMotion(float speed, float length) const;
    float AdjustLineOfSight(Vec3 origin, Vec3 direction) const;
    static float ClampAngle(float angle, float min, float max);
    /// Buttons may be bound to this; it has no effect.
    void Btn_Auto_CamP(bool /*returning*/) {}

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;

    void readLook();
    void sway();

    Vec2 leadVelocity_;
    Vec3 angleVelocity_;
    Vec3 targetVelocity_;
    float distanceVelocity_ = 0;

    DESCRIBED(PlayerCamera);
};
