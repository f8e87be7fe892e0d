/*
 * Runs the plane's flight and the hero's one jump out of it. PlaneDropControl seats him, opens the
 * jump at the "Start" zone and forces it at "End". The timer, the test switch and the zones all
 * lead to Btn_Auto_Jump, where Already_Jump lets the first call through and stops the rest. That
 * call halts the plane through setFlying.
 */
#include "openworld/drop/plane.h"

#include "openworld/scene/vehicle_hud.h"
#include "platform/kits/tween/tween_component.h"

COMPONENT(PlaneDropControl, Component) {
    FIELDS(_Player, _InOut, _Test, Auto_Jump, Auto_Timer, Can_Jump, Already_Jump);
    FIELDS(Drop_Ui, Drop_AeroPlane, Drop_Cam, _Mm_A, _Code, gui_KRV);
    OPERATIONS(Btn_Auto_Jump);
}

void PlaneDropControl::onEnable() {
    _Player->setParent(_InOut);
    _Player->setPoseOf(*_InOut);
}

void PlaneDropControl::onTriggerEnter(physics::Collider& other) {
    if (Already_Jump) return;
    if (other.hasTag("Start")) {
        Can_Jump = true;
        if (Auto_Jump) {
            callAfter(Auto_Timer, &PlaneDropControl::Btn_Auto_Jump);
        } else {
            show(Drop_Ui);
        }
        // With Auto_Jump also set, the timer still fires later, but finds Already_Jump set and
        // does nothing.
        if (_Test) Btn_Auto_Jump();
    } else if (other.hasTag("End")) {
        Btn_Auto_Jump();
    }
}

void PlaneDropControl::Btn_Auto_Jump() {
    if (Already_Jump) return;
    setFlying(*Drop_AeroPlane, false);
    gui_KRV->_On_Air = false;
    Can_Jump = false;
    hideAll({Drop_Ui, Drop_Cam, _Mm_A});
    show(_Code);
    Already_Jump = true;
}

COMPONENT(DropPlaneMover, Component) { FIELDS(speed, smoothTime, startZ, endZ, rb, targetPosition, velocity); }

void DropPlaneMover::onStart() {
    rb = sibling<physics::Body>();
    targetPosition = object().position();
    targetPosition.z = startZ;
    object().setPosition(targetPosition);
}

void DropPlaneMover::onFrame() {
    const Vec3 position = object().position();
    if (position.z >= endZ) return;
    // The target moves at constant speed and the plane trails it smoothly. With the defaults, 611
    // units at 5 a second take about 122 s.
    targetPosition.z = std::min(targetPosition.z + speed * timing::delta(), endZ);
    rb->object().setPosition(math::smoothDamp(position, targetPosition, velocity, smoothTime, timing::delta()));
}

void setFlying(const Object& intro, bool flying) {
    if (const Ref<DropPlaneMover> mover = intro.get<DropPlaneMover>()) {
        mover->setEnabled(flying);
    } else {
        // An intro without a mover must have a tween, as the result is used unchecked.
        intro.get<kits::Tween>()->setEnabled(flying);
    }
}
