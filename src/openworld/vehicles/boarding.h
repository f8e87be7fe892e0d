#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace anim {
class Animator;
}
namespace nav {
class Obstacle;
}
namespace ui {
class Canvas;
}
class AIVehicle;
class BikeComponents;
class BikeControl_KRV;
class CarComponents;
class GameControl_KRV;
class IKHandler;
class TPC_Obj;
class VehicleCabin;
class VehicleControl;
class VN_Pannel;

enum class PlayerCarStatus { Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor };
enum class PlayerBikeStatus { Idle, GettingOn, Sit, GettingOff };

/// Takes the hero into a car or onto a bike and out again. His graph needs the blend states "Drive Car" and
/// "Drive Bike", the floats "CarStatus" and "BikeStatus" and the bools "DriveCar", "DriveBike" and "DoorRight".
class DriveVehicle : public Component, public physics::ContactListener {
public:
    /// The hero's parts that are switched off while he is in a vehicle.
    struct CharacterComponents {
        Ref<physics::Body> myRigidbody;
        Ref<physics::Collider> myCollider;
        Ref<nav::Obstacle> myNavMeshObstacle;
        bool _TPC_Old = false;
        Ref<Component> myThirdPersonCharacter;
        Ref<Component> myThirdPersonUserControl;
        bool _TPC_New = false;
        Ref<Component> myThirdPersonCharacter_new;
        Ref<Component> myThirdPersonUserControl_new;
        Ref<Component> my_RopeThrow_new;
        Ref<Component> vFreeClimb_KRV_new;
        Ref<Component> ThirdPersonInput_KRV_new;
        Ref<TPC_Obj> _tpc_obj;
        DESCRIBED_DATA(CharacterComponents);
    };

    static inline Ref<DriveVehicle> dv_Inst;

    Ref<VN_Pannel> vnp_Inst;
    Ref<GameControl_KRV> gc_krv;
    bool Can_Drive_Traffic = false;  ///< He is in a vehicle, or on his way in or out.
    bool Can_Eenemy_Box = false;     ///< What his enemy finder was last told.
    float _timer = 0;                ///< Seconds for which `_Ui` hides after the enter and leave buttons,
    float _timer_Door = 0;           ///< and after the door button.
    Ref<ui::Canvas> _Ui;
    bool _TPC_My = false;     ///< He has the open world's controllers rather than the plain walker's.
    bool _TPC_Scale = false;  ///< He is scaled for the seat.
    Ref<Object> _TPC_Player;
    Ref<Object> _TPC_3D;  ///< His body model.
    Ref<IKHandler> _IK_Hand_LR;
    Ref<Object> _Shedow;
    Ref<anim::Animator> m_Animator;
    CharacterComponents characterComponents;
    std::string KRV_Car_Name;  ///< The two vehicles whose aim marker is left alone.
    std::string KRV_Bike_Name;

    bool _TPS_In_Out = false;       ///< Seated.
    bool _TPS_In_Out_Once = false;  ///< The camera has swung behind him since he left.
    float _TPS_In_Out_Timer = 0;    ///< Seconds that it has for that.

    // The vehicle whose handle zone he entered last.
    Ref<Object> _TPC_Other;  ///< Its root, while he sits in it.
    Ref<AIVehicle> m_AIVehicle;
    bool _Car = false;
    bool _Bike = false;
    Ref<Object> _Other;  ///< The zone.
    Ref<Object> _Hud;    ///< Its marker.
    Ref<Object> handleTrigger;
    Ref<Object> door;
    Ref<Object> sitPoint;

    bool gettingOnCar = false;
    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    Ref<CarComponents> carComponents;
    Ref<VehicleControl> m_VehicleControl;

    bool gettingOnBike = false;
    PlayerBikeStatus playerBikeStatus = PlayerBikeStatus::Idle;
    Ref<BikeComponents> bikeComponents;
    Ref<BikeControl_KRV> m_BikeControl;
    Ref<Object> m_Bike_Sit_PRS;  ///< The pose he is held in on a bike.

    /// Switches him between walking and riding.
    void ComponentsStatus(bool active);
    void Btn_Player_Cam(bool onFoot);
    void Btn_Scale(bool seated);
    void _iK_Off();
    void Btn_Bike_Sit_PRS();
    void _Enemy_Box(bool on);
    void Btn_Chk();
    void Cam_Chk();
    void Btn_On();
    void Btn_Off();
    void Btn_Ui_Hide_Auto() { hideControlsFor(_timer); }
    void Btn_Ui_Hide_Auto_Door() { hideControlsFor(_timer_Door); }

    /// Puts him out on foot at once if he is in this vehicle, which is about to go.
    void abandon(const Object& vehicle);

    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerStay(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

private:
    void onCreate() override { dv_Inst = this; }
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;

    bool isOpenZone(const physics::Collider& zone) const;
    void noteZone(Object& zone);
    bool wantsIn() const;
    bool wantsOut() const;
    /// Of the vehicle that he is boarding or sits in.
    Ref<VehicleCabin> cabin() const;
    void hideControlsFor(float seconds);
    void hideAimMarker();

    void stepCar();
    void advance(PlayerCarStatus next);
    void sitInCar(bool leaving);
    void closeDoorBehind(float progress);
    void swingDoor(float yaw, float degreesPerSecond);
    void switchPoliceAlert(bool on);

    void stepBike();
    void advance(PlayerBikeStatus next);
    void getOffBike(float progress);

    bool reachHandle();
    bool approach(const Object& point);
    void startClips(const char* state, const char* parameter);
    void showPhase(const char* parameter, int phase);
    void takeTheWheel();
    void stayInSeat();
    void letGoOfWheel();
    void stepOut();

    DESCRIBED(DriveVehicle);
};
