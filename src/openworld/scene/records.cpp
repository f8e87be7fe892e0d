/*
 * Describes the records for doors and vehicle entry, and ties the latter to the game control,
 * which is told when an entry zone is disabled.
 */
#include "openworld/scene/records.h"

#include "openworld/traffic/driver.h"
#include "openworld/vehicles/bike.h"
#include "openworld/vehicles/cabin.h"
#include "openworld/vehicles/car.h"
#include "openworld/vehicles/controls.h"

COMPONENT(KRV_Door_Right, Component) { FIELDS(DR_Number, DR_Current, DR_Next); }

COMPONENT(my_KRV_InOut, Component) {
    FIELDS(KRV, Police, Car, Bike, handleTrigger, door, sitPoint, m_AIVehicle, carComponents, m_VehicleControl);
    FIELDS(bikeComponents, m_BikeControl, m_Bike_Sit_PRS, HUD, gc_krv);
}

void my_KRV_InOut::onEnable() { gc_krv = GameControl_KRV::gc_krv; }

void my_KRV_InOut::onDisable() {
    // Asks the static reference and not the field, and does nothing if no control is there.
    if (GameControl_KRV::gc_krv) GameControl_KRV::gc_krv->Btn_Off();
}
