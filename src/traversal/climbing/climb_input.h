#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

namespace anim {
class Animator;
}
namespace physics {
class Body;
class CapsuleCollider;
}  // namespace physics
namespace render {
class Camera;
}
class ThirdPersonCharacternew;
class ThirdPersonUserControlnew;

/// Holds the open-world hero's parts for his climber, and says whether he is on a building. It widens the view while
/// he is, and straightens him afterwards.
class ThirdPersonInput_KRV : public Component {
public:
    static inline Ref<ThirdPersonInput_KRV> Instance;

    bool Building_In_Out = false;  ///< He hangs on a wall.
    Ref<render::Camera> tpCamera;
    float _Fov_Target = 0;
    float _Fov_Min = 0;
    float _Fov_Max = 0;
    Ref<ThirdPersonCharacternew> cc;
    Ref<ThirdPersonUserControlnew> userControl;
    Ref<anim::Animator> m_Animator;
    Ref<physics::Body> _rigidbody;
    Ref<physics::CapsuleCollider> _capsuleCollider;
    LayerMask groundLayer;
    Vec3 input;
    bool isCrouching = false;
    bool isJumping = false;
    bool RotationSet = false;          ///< He was straightened since he last left a wall.
    float TimeSet = kStraightenDelay;  ///< Seconds until he is.

private:
    static constexpr float kStraightenDelay = 1.5f;

    void onCreate() override { Instance = this; }
    void onEnable() override { _Fov_Target = _Fov_Min; }
    void onPhysicsStep() override;
    void straightenInTime();

    DESCRIBED(ThirdPersonInput_KRV);
};
