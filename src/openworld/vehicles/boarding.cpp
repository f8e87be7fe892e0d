// Finding a vehicle's handle, and switching the hero between walking and riding.

#include "openworld/vehicles/boarding.h"

#include "movement/cameras/free_look.h"
#include "movement/hand_ik.h"
#include "openworld/hero/hero.h"
#include "openworld/people/enemy.h"
#include "openworld/scene/records.h"
#include "openworld/scene/scene_controller.h"
#include "openworld/traffic/driver.h"
#include "openworld/traffic/manager.h"
#include "openworld/vehicles/bike.h"
#include "openworld/vehicles/cabin.h"
#include "openworld/vehicles/car.h"
#include "openworld/vehicles/controls.h"
#include "openworld/vehicles/player_camera.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/navigation/agent.h"
#include "platform/ui/canvas.h"

namespace {

constexpr float kBodyScale = 1.26f;

}  // namespace

RECORD(DriveVehicle::CharacterComponents) {
    FIELDS(myRigidbody, myCollider, myNavMeshObstacle, _TPC_Old, myThirdPersonCharacter, myThirdPersonUserControl,
           _TPC_New, myThirdPersonCharacter_new, myThirdPersonUserControl_new, my_RopeThrow_new, vFreeClimb_KRV_new,
           ThirdPersonInput_KRV_new, _tpc_obj);
}

COMPONENT(DriveVehicle, Component) {
    FIELDS(vnp_Inst, gc_krv, Can_Drive_Traffic, Can_Eenemy_Box, _timer, _timer_Door, _Ui, _TPC_My, _TPC_Scale,
           _TPC_Player, _TPC_3D, _IK_Hand_LR, _Shedow, m_Animator, characterComponents, KRV_Car_Name, KRV_Bike_Name,
           _TPS_In_Out, _TPS_In_Out_Once, _TPS_In_Out_Timer);
    FIELDS(_TPC_Other, m_AIVehicle, _Car, _Bike, _Other, _Hud, handleTrigger, door, sitPoint, gettingOnCar,
           playerCarStatus, carComponents, m_VehicleControl, gettingOnBike, playerBikeStatus, bikeComponents,
           m_BikeControl, m_Bike_Sit_PRS);
    OPERATIONS(ComponentsStatus, Btn_Player_Cam, Btn_Scale, _iK_Off, Btn_Bike_Sit_PRS, _Enemy_Box, Btn_Chk, Cam_Chk,
               Btn_On, Btn_Off, Btn_Ui_Hide_Auto, Btn_Ui_Hide_Auto_Door);
}

void DriveVehicle::onEnable() {
    vnp_Inst = VN_Pannel::vn_Pannel;
    gc_krv = GameControl_KRV::gc_krv;
    _TPC_Player = object();
    _IK_Hand_LR = sibling<IKHandler>();
}

// The end of a mission takes the hero away, also out of a vehicle.
void DriveVehicle::onDisable() {
    // `sitPoint` stays empty until a handle zone has been noted, and abandon() does nothing unless
    // he is parented below it, so being disabled on foot changes nothing. While the scene unloads
    // the vehicle is going as well, and nobody is put out.
    if (sitPoint && !scenes::unloading()) abandon(*sitPoint);
}

void DriveVehicle::onStart() { m_Animator = sibling<anim::Animator>(); }

void DriveVehicle::onFrame() {
    // Set by onTriggerStay(), which never raises both flags at once. The chosen stepper then runs
    // in each frame until stepOut() clears the flags, or until reachHandle() finds the seat gone.
    if (gettingOnCar) {
        stepCar();
    } else if (gettingOnBike) {
        stepBike();
    }
}

bool DriveVehicle::wantsIn() const { return gc_krv->usesTouch() ? gc_krv->Driving_Now : input::keyHeld(input::Key::F); }

// With touch, one flag carries the wish both ways: set means in, cleared means out. With keys,
// holding F means either, and the phase he is in decides which question is asked.
bool DriveVehicle::wantsOut() const { return gc_krv->usesTouch() ? !gc_krv->Driving_Now : wantsIn(); }

bool DriveVehicle::isOpenZone(const physics::Collider& zone) const {
    // `Can_Drive_Traffic` closes all zones from the first boarding step until stepOut(), so he
    // can't start on a second vehicle while riding. The record beside the collider is required
    // here because noteZone() dereferences it unchecked, and the cabin and AIVehicle on the root
    // are needed by the later steps.
    if (Can_Drive_Traffic || !zone.hasTag("HandleTrigger") || !zone.sibling<my_KRV_InOut>()) return false;
    const Ref<Object> vehicle = zone.object().root();
    return vehicle->get<VehicleCabin>() && vehicle->get<AIVehicle>();
}

void DriveVehicle::noteZone(Object& zone) {
    _Other = zone;
    const my_KRV_InOut& record = *zone.get<my_KRV_InOut>();
    if (!record.KRV || (!record.Car && !record.Bike)) return;
    // Bike wins over car: a record that has both flags set gives `_Bike` true and `_Car` false, so
    // exactly one of the two holds after this.
    _Bike = record.Bike;
    _Car = !_Bike;
    gc_krv->Btn_Bike_Car(_Bike);
    handleTrigger = record.handleTrigger;
    door = record.door;
    sitPoint = record.sitPoint;
    m_AIVehicle = record.m_AIVehicle;
    _Hud = record.HUD;
    if (_Bike) {
        bikeComponents = record.bikeComponents;
        m_BikeControl = record.m_BikeControl;
        m_Bike_Sit_PRS = record.m_Bike_Sit_PRS;
    } else {
        carComponents = record.carComponents;
        m_VehicleControl = record.m_VehicleControl;
    }
}

void DriveVehicle::onTriggerEnter(physics::Collider& other) {
    if (isOpenZone(other)) noteZone(other.object());
}

void DriveVehicle::onTriggerStay(physics::Collider& other) {
    // The two flags cover the time between choosing a vehicle here and the first step in
    // onFrame(), which sets `Can_Drive_Traffic`. Without them the zone would still count as open
    // and the choice would be made again.
    if (!isOpenZone(other) || gettingOnCar || gettingOnBike) return;
    Btn_On();
    if (!wantsIn()) return;

    noteZone(other.object());
    const Object& vehicle = *other.object().root();
    // The kind is read from the vehicle's root and not from `_Bike`: a root with BikeComponents is
    // boarded as a bike, any other cabin as a car.
    gettingOnBike = static_cast<bool>(vehicle.get<BikeComponents>());
    gettingOnCar = !gettingOnBike;
    if (!_TPC_My) {
        m_AIVehicle = vehicle.get<AIVehicle>();
        carComponents = vehicle.get<CarComponents>();
        m_VehicleControl = vehicle.get<VehicleControl>();
        bikeComponents = vehicle.get<BikeComponents>();
        m_BikeControl = vehicle.get<BikeControl_KRV>();
    }
    if (gettingOnCar) door = carComponents->door;
    // cabin() chooses by `gettingOnCar`, so the flags and the component references must be set
    // before this. The cabin's handle and seat replace those that noteZone() copied from the
    // record.
    handleTrigger = cabin()->handleTrigger;
    sitPoint = cabin()->sitPoint;
    Btn_Off();
}

void DriveVehicle::onTriggerExit(physics::Collider& other) {
    if (isOpenZone(other)) Btn_Off();
}

// Meaningful only while one of the two flags is set. With both clear it falls through to the last
// bike, so callers must fetch it before stepOut().
Ref<VehicleCabin> DriveVehicle::cabin() const {
    return gettingOnCar ? Ref<VehicleCabin>(carComponents) : Ref<VehicleCabin>(bikeComponents);
}

void DriveVehicle::Btn_On() { gc_krv->Btn_On(); }

void DriveVehicle::Btn_Off() { gc_krv->Btn_Off(); }

void DriveVehicle::hideControlsFor(float seconds) {
    _Ui->setEnabled(false);
    rearm(seconds, &DriveVehicle::Cam_Chk);
}

void DriveVehicle::Cam_Chk() { _Ui->setEnabled(true); }

// False for riding, true for walking. A kinematic body without a collider lets approach() and the
// vehicle carry him, where physics would otherwise push him about. Repeating a call with the same
// value gives the same state, which reachHandle() relies on as it calls this in each frame.
void DriveVehicle::ComponentsStatus(bool active) {
    Can_Drive_Traffic = !active;
    const CharacterComponents& parts = characterComponents;
    if (_TPC_My) {
        parts.myThirdPersonUserControl_new->setEnabled(active);
        parts.myThirdPersonCharacter_new->setEnabled(active);
        parts.my_RopeThrow_new->setEnabled(active);
        parts.vFreeClimb_KRV_new->setEnabled(active);
        parts.ThirdPersonInput_KRV_new->setEnabled(active);
    } else {
        parts.myThirdPersonUserControl->setEnabled(active);
        parts.myThirdPersonCharacter->setEnabled(active);
    }
    parts.myNavMeshObstacle->setEnabled(active);
    parts.myRigidbody->setKinematic(!active);
    parts.myCollider->setEnabled(active);
}

void DriveVehicle::Btn_Player_Cam(bool onFoot) {
    const AIContoller& manager = *AIContoller::manager;
    _TPS_In_Out = !onFoot;
    _TPC_Other = onFoot ? nullptr : &m_AIVehicle->object();
    setShown(_Shedow, onFoot);
    _Enemy_Box(onFoot);
    manager.playerCamera->setEnabled(onFoot);
    manager.playerCamera_FLCnew->setEnabled(onFoot);
    // Being seated clears the once flag, so the next call on foot starts the camera's swing behind
    // him. Btn_Chk() ends the swing after `_TPS_In_Out_Timer` seconds and sets the flag, and later
    // calls on foot then leave the camera alone.
    if (!onFoot) {
        _TPS_In_Out_Once = false;
        hideAimMarker();
    } else if (!_TPS_In_Out_Once) {
        manager.playerCamera_FLCnew->Btn_Auto_CamF(true);
        callAfter(_TPS_In_Out_Timer, &DriveVehicle::Btn_Chk);
    }
}

void DriveVehicle::hideAimMarker() {
    // Needs `_TPC_Other`, which Btn_Player_Cam() fills just before the call.
    if (_TPC_Other->name() == KRV_Car_Name || _TPC_Other->name() == KRV_Bike_Name) return;
    if (const auto target = _TPC_Other->get<KRV_AI_Enemy>()) target->_Aim->get<ui::Canvas>()->setEnabled(false);
}

void DriveVehicle::Btn_Chk() {
    AIContoller::manager->playerCamera_FLCnew->Btn_Auto_CamF(false);
    _TPS_In_Out_Once = true;
}

void DriveVehicle::_iK_Off() {
    Btn_Player_Cam(true);
    _IK_Hand_LR->leftHand = nullptr;
    _IK_Hand_LR->rightHand = nullptr;
    _IK_Hand_LR->ikActive = false;
}

// The two objects swap scales: seated, the root has 1.26 and the model 1; on foot, the root has 1
// and the model 1.26. The values are set and not multiplied, so the calls made in each frame don't
// add up.
void DriveVehicle::Btn_Scale(bool seated) {
    _TPC_Scale = seated;
    _TPC_Player->setLocalScale(Vec3(seated ? kBodyScale : 1));
    _TPC_3D->setLocalScale(Vec3(seated ? 1 : kBodyScale));
}

void DriveVehicle::Btn_Bike_Sit_PRS() { _TPC_Player->setPoseOf(*m_Bike_Sit_PRS); }

void DriveVehicle::_Enemy_Box(bool on) {
    Can_Eenemy_Box = on;
    // The finder is optional; `Can_Eenemy_Box` records the wish even without one.
    if (characterComponents._tpc_obj) characterComponents._tpc_obj->Btn_Enemy_Box(on);
}
