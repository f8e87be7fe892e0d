// What only a vehicle does: being hurled by the hero's foot, and arriving with the police.
#include "openworld/hero/hero.h"
#include "openworld/people/enemy.h"
#include "openworld/traffic/driver.h"
#include "openworld/traffic/removal.h"
#include "openworld/vehicles/bike.h"
#include "openworld/vehicles/cabin.h"
#include "openworld/vehicles/car.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"

namespace {

constexpr int kBlastDamage = 100;
constexpr float kDoorsOpenTime = 2.2f;

/// Switches those of the components that the vehicle has.
template <class... Parts>
void switchParts(const Object& vehicle, bool on) {
    // The list is built from one lookup per type, and empty results are passed over, so a vehicle
    // may lack some of the parts.
    for (const Ref<Component>& part : {Ref<Component>(vehicle.get<Parts>())...}) {
        if (part) part->setEnabled(on);
    }
}

}  // namespace

// Reacts to the hero's two foot boxes alone, and only where FootForce_Allow is set; any other hit
// leaves before something has changed.
void KRV_AI_Enemy::Btn_Hit_Force(Ref<Object> hitBox, float /*weakest*/, float /*strongest*/) {
    const bool byFoot = hitBox->name() == "hitBox_FootForce_R" || hitBox->name() == "hitBox_FootForce_L";
    if (!FootForce_Allow || !byFoot) return;
    // The vehicle's own control goes off before the push and stays off until Chk_Dir, so that it
    // does not drive against the throw.
    setTrafficControl(false);
    physics::Body& body = *_Auto._KRV.m_Rigidbody;
    // Frozen axes would hold the bike in place against the force.
    if (FF_Bike) body.frozenPosition = body.frozenRotation = physics::Axes::None;
    // exchange returns the old value, so the first hit pushes and later ones merely rearm the
    // timer until Chk_Dir clears the flag.
    if (!std::exchange(FF_Once, true)) {
        // A parked vehicle is older than the hero, who only appears with the jump.
        _tpc_obj = TPC_Obj::_tpc_obj;
        const Vec3 direction = math::flat(_tpc_obj->m_Foot_Force_Direction->forward());
        body.addForce(direction * FootForce, physics::ForceMode::Acceleration);
    }
    rearm(FootForce_Timer, &KRV_AI_Enemy::Chk_Dir);
}

void KRV_AI_Enemy::setTrafficControl(bool on) {
    if (FF_Bike) {
        switchParts<BikeControl_KRV, BikeComponents, AIVehicle, DestroyGameObject>(object(), on);
    } else {
        switchParts<VehicleControl, CarComponents, AIVehicle, DestroyGameObject>(object(), on);
    }
}

void KRV_AI_Enemy::Chk_Dir() {
    // A vehicle that is to blow up takes its damage and keeps its control off, as the return comes
    // before the recovery below.
    if (FootForce_Blast) {
        TakeHealth(kBlastDamage);
        return;
    }
    setTrafficControl(true);
    // Puts the vehicle upright but keeps its heading: angles of (80, 120, 10) become (0, 120, 0).
    object().setEulerAngles({0, object().eulerAngles().y, 0});
    FF_Once = false;
}

void KRV_AI_Enemy::Btn_AI_P_Car() {
    _Ani_Door_OC->setEnabled(true);
    AIVehicle& traffic = *sibling<AIVehicle>();
    traffic.vehicleStatus = VehicleStatus::EmptyOn;
    traffic.AIBrake = true;
    CarComponents& parts = *sibling<CarComponents>();
    // The seat is emptied before the driver is destroyed, so that the list does not go on pointing
    // at him.
    parts.driver_all[0] = nullptr;
    destroy(parts.driver);
    callAfter(kDoorsOpenTime, &KRV_AI_Enemy::Btn_Normal);
}

void KRV_AI_Enemy::Btn_Normal() {
    sibling<AIVehicle>()->AIBrake = false;
    _Ani_Door_OC->setEnabled(false);
}
