/*
 * Eases the camera's field of view toward the wide setting while the hero is on a wall and back
 * afterwards, and stands him upright once he has been off it for a while. `Building_In_Out` drives
 * both from the physics step.
 */
#include "traversal/climbing/climb_input.h"

#include "movement/walking/hero_character.h"
#include "movement/walking/hero_control.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"

COMPONENT(ThirdPersonInput_KRV, Component) {
    FIELDS(Building_In_Out, tpCamera, _Fov_Target, _Fov_Min, _Fov_Max, cc, userControl, m_Animator, _rigidbody);
    FIELDS(_capsuleCollider, groundLayer, input, isCrouching, isJumping, RotationSet, TimeSet);
}

void ThirdPersonInput_KRV::onPhysicsStep() {
    _Fov_Target = Building_In_Out ? _Fov_Max : _Fov_Min;
    if (Building_In_Out) {
        RotationSet = false;
    } else if (!RotationSet) {
        straightenInTime();
    }
    // Closes a share of the gap per step: at 0.02 s, a view of 60 heading for 80 becomes 60.4.
    tpCamera->fieldOfView = math::lerp(tpCamera->fieldOfView, _Fov_Target, timing::delta());
}

void ThirdPersonInput_KRV::straightenInTime() {
    Object& body = object();
    const Vec3 angles = body.eulerAngles();
    // A body that is already upright neither runs the countdown nor is detached from its parent.
    if (angles.x == 0 && angles.z == 0) return;
    TimeSet -= timing::delta();
    if (TimeSet > 0) return;
    RotationSet = true;
    TimeSet = kStraightenDelay;
    body.setEulerAngles({0, body.localEulerAngles().y, 0});
    body.setParent(nullptr);
    // Follows the detaching, since a local scale is measured against the parent.
    body.setLocalScale(math::kOne);
}
