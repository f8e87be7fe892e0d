#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

class GameUI_KRV;

/// Seats the hero in the plane and lets him jump between the zones tagged "Start" and "End".
class PlaneDropControl : public Component, public physics::ContactListener {
public:
    Ref<Object> _Player;
    Ref<Object> _InOut;  ///< His seat.
    bool _Test = false;  ///< Jump as soon as possible.
    bool Auto_Jump = false;
    float Auto_Timer = 0;
    bool Can_Jump = false;
    bool Already_Jump = false;
    Ref<Object> Drop_Ui;
    Ref<Object> Drop_AeroPlane;  ///< Carries the mover of the flight.
    Ref<Object> Drop_Cam;
    Ref<Object> _Mm_A;  ///< Hidden at the jump.
    Ref<Object> _Code;  ///< Shown at the jump: the game proper.
    Ref<GameUI_KRV> gui_KRV;

    void Btn_Auto_Jump();
    void onTriggerEnter(physics::Collider& other) override;

private:
    void onEnable() override;

    DESCRIBED(PlaneDropControl);
};

/// Flies a plane along the z axis, from when it is first enabled until it is disabled or reaches the end.
class DropPlaneMover : public Component {
public:
    float speed = 5;
    float smoothTime = 0.3f;
    float startZ = -269;
    float endZ = 342;
    Ref<physics::Body> rb;
    Vec3 targetPosition;  ///< The point that it trails.
    Vec3 velocity;

private:
    void onStart() override;
    void onFrame() override;

    DESCRIBED(DropPlaneMover);
};

/// Starts or stops the flight of an intro, whichever of a plane mover or a position tween carries it.
void setFlying(const Object& intro, bool flying);
