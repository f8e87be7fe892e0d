#pragma once

#include "platform/core/component.h"

class DriveVehicle;
class MusicHandler;
class TPC_Obj;
class VehicleCamera;

/// Where the player's input comes from: keys and axes, or the on-screen controls.
enum class ControlMode_KRV { simple = 1, touch = 2 };

/// What the on-screen vehicle controls are bound to: pedals, steering, entering and leaving, the view and the radio.
class GameControl_KRV : public Component {
public:
    static inline Ref<GameControl_KRV> gc_krv;

    // The state of the on-screen controls.
    static inline ClassWide<float> accelFwd;
    static inline ClassWide<float> accelBack;  ///< Negative while the back pedal is down.
    static inline ClassWide<float> steerAmount;
    static inline ClassWide<bool> shift;  ///< The boost.
    static inline ClassWide<bool> brake;  ///< The hand brake.
    static inline ClassWide<bool> jump;

    bool Driving_Now = false;  ///< In touch mode, the wish to be in a vehicle.
    ControlMode_KRV controlMode_KRV = ControlMode_KRV::simple;
    Ref<MusicHandler> musicHandler;
    Ref<TPC_Obj> _tpc_obj;
    Ref<DriveVehicle> driveVehicle;
    Ref<VehicleCamera> vehicleCamera;
    Ref<Object> getInVehicle_in;    ///< The enter button.
    Ref<Object> getInVehicle_door;  ///< The button that walks the hero round to the door.
    bool Bike_Car = false;          ///< The bike's buttons are shown rather than the car's.
    Ref<Object> In_Bike;
    Ref<Object> Out_Bike;
    Ref<Object> In_Car;
    Ref<Object> Out_Car;
    float drivingTimer = 0;  ///< Runs down after entering or leaving.
    Ref<Object> AI;
    Ref<Object> AI_Create;

    bool usesTouch() const { return controlMode_KRV == ControlMode_KRV::touch; }

    void VehicleAccelForward(float amount) { accelFwd = amount; }
    void VehicleAccelBack(float amount) { accelBack = amount; }
    void VehicleSteer(float amount) { steerAmount = amount; }
    void VehicleHandBrake(bool HBrakeing) { brake = HBrakeing; }
    void VehicleShift(bool Shifting) { shift = Shifting; }
    void Jumping() { jump = true; }
    void CameraSwitch();

    void GetInVehicle();
    void GetInVehicle_Door();
    void GetOutVehicle();
    void Btn_Ui_Hide_Auto();
    void Btn_Ui_Hide_Auto_Door();

    void Btn_Music_Change_At_Sit() { Btn_Music_In(); }
    void Btn_Music_In();
    void Btn_Music_Out();

    /// Shows the enter and leave buttons of the bike, or those of the car.
    void Btn_Bike_Car(bool bike);
    /// Shows the enter button, unless a story mission runs.
    void Btn_On();
    void Btn_Off() { hide(getInVehicle_in); }
    /// Switches the door button, which no story mission shows.
    void Btn_GIV_Door(bool show);
    /// Hides both buttons, as when the vehicle is wrecked.
    void Btn_Door_In_Force_Out();

private:
    void onCreate() override { gc_krv = this; }
    void onEnable() override { Btn_Bike_Car(false); }
    void onStart() override;
    void onFrame() override;

    void wishToDrive(bool wished);

    DESCRIBED(GameControl_KRV);
};
