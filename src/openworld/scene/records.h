#pragma once

#include "platform/core/component.h"

class AIVehicle;
class BikeComponents;
class BikeControl_KRV;
class CarComponents;
class GameControl_KRV;
class VehicleControl;

/// One zone of the hero's walk round a car to the driver's door.
class KRV_Door_Right : public Component {
public:
    int DR_Number = 0;       ///< 0 the first, 1 turn forward, 2 turn back, 3 the last.
    Ref<Object> DR_Current;  ///< The hero turns as this point does,
    Ref<Object> DR_Next;     ///< and walks to this one.

    DESCRIBED(KRV_Door_Right);
};

/// What the hero needs to know to enter a vehicle. It sits on the vehicle's handle zone.
class my_KRV_InOut : public Component {
public:
    bool KRV = false;     ///< A vehicle of the open world's own set.
    bool Police = false;  ///< Driving it raises the wanted level.
    bool Car = false;
    bool Bike = false;
    Ref<Object> handleTrigger;
    Ref<Object> door;
    Ref<Object> sitPoint;
    Ref<AIVehicle> m_AIVehicle;
    Ref<CarComponents> carComponents;
    Ref<VehicleControl> m_VehicleControl;
    Ref<BikeComponents> bikeComponents;
    Ref<BikeControl_KRV> m_BikeControl;
    Ref<Object> m_Bike_Sit_PRS;
    Ref<Object> HUD;  ///< The vehicle's marker, hidden while the hero drives it.
    Ref<GameControl_KRV> gc_krv;

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(my_KRV_InOut);
};
