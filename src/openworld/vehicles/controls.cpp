/*
 * Takes the presses of the on-screen vehicle buttons and turns them into a wish to drive, a radio
 * call or a change of which buttons show. The enter and leave methods record the wish in
 * `Driving_Now` and start `drivingTimer`, which `onFrame` runs down. The buttons that invite the
 * player in are not brought up while a story mission runs.
 */
#include "openworld/vehicles/controls.h"

#include "openworld/hero/hero.h"
#include "openworld/missions/story.h"
#include "openworld/traffic/manager.h"
#include "openworld/vehicles/boarding.h"
#include "openworld/vehicles/radio.h"
#include "openworld/vehicles/vehicle_camera.h"

namespace {

constexpr float kDrivingTimerStart = 3;

}  // namespace

COMPONENT(GameControl_KRV, Component) {
    FIELDS(Driving_Now, controlMode_KRV, musicHandler, _tpc_obj, driveVehicle, vehicleCamera, getInVehicle_in,
           getInVehicle_door, Bike_Car, In_Bike, Out_Bike, In_Car, Out_Car, drivingTimer, AI, AI_Create);
    OPERATIONS(VehicleAccelForward, VehicleAccelBack, VehicleSteer, VehicleHandBrake, VehicleShift, Jumping,
               CameraSwitch, GetInVehicle, GetInVehicle_Door, GetOutVehicle, Btn_Ui_Hide_Auto, Btn_Ui_Hide_Auto_Door,
               Btn_Music_Change_At_Sit, Btn_Music_In, Btn_Music_Out, Btn_Bike_Car, Btn_On, Btn_Off, Btn_GIV_Door,
               Btn_Door_In_Force_Out);
}

void GameControl_KRV::onStart() { vehicleCamera = AIContoller::manager->vehicleCamera; }

// Stops at exactly 0, the value that `wishToDrive` tests for.
void GameControl_KRV::onFrame() { drivingTimer = math::moveTowards(drivingTimer, 0, timing::delta()); }

void GameControl_KRV::CameraSwitch() { vehicleCamera->nextView(); }

void GameControl_KRV::wishToDrive(bool wished) {
    Driving_Now = wished;
    // A second press within the three seconds changes the wish but does not restart the countdown:
    // leaving one second after entering finds 2 still on the timer.
    if (drivingTimer == 0) drivingTimer = kDrivingTimerStart;
}

void GameControl_KRV::GetInVehicle() {
    wishToDrive(true);
    Btn_Ui_Hide_Auto();
}

void GameControl_KRV::GetInVehicle_Door() {
    wishToDrive(true);
    _tpc_obj->Btn_T2V_Door_Go();
    Btn_Ui_Hide_Auto_Door();
}

void GameControl_KRV::GetOutVehicle() {
    wishToDrive(false);
    Btn_Ui_Hide_Auto();
    Btn_Music_Out();
}

void GameControl_KRV::Btn_Ui_Hide_Auto() { driveVehicle->Btn_Ui_Hide_Auto(); }

void GameControl_KRV::Btn_Ui_Hide_Auto_Door() { driveVehicle->Btn_Ui_Hide_Auto_Door(); }

void GameControl_KRV::Btn_Music_In() { musicHandler->Btn_Music_Check_Random(); }

void GameControl_KRV::Btn_Music_Out() { musicHandler->Btn_Music_Check_Zero(); }

void GameControl_KRV::Btn_Bike_Car(bool bike) {
    Bike_Car = bike;
    // All four go first, so no button of the other kind of vehicle is left showing.
    hideAll({In_Bike, Out_Bike, In_Car, Out_Car});
    show(bike ? In_Bike : In_Car);
    show(bike ? Out_Bike : Out_Car);
}

void GameControl_KRV::Btn_On() {
    if (!Code_Mission_Wise::storyRuns()) show(getInVehicle_in);
}

void GameControl_KRV::Btn_GIV_Door(bool show) {
    // Only showing is refused. Hiding has to work during a story too, since
    // `Btn_Door_In_Force_Out` relies on it.
    if (show && Code_Mission_Wise::storyRuns()) return;
    setShown(getInVehicle_door, show);
}

void GameControl_KRV::Btn_Door_In_Force_Out() {
    Btn_Off();
    Btn_GIV_Door(false);
}
