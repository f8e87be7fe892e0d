#pragma once

#include "platform/core/component.h"

class FreeLookCamnew;
class PlayerCamera;
class VehicleCamera;

/// The scene's one record of its population: the templates, the counts and their limits, and the cameras.
class AIContoller : public Component {
public:
    static inline Ref<AIContoller> manager;

    bool showStatus = false;  ///< Prints the counts and the frame rate on the screen.
    bool hideStatus = false;
    Ref<Object> _TPC_player;    ///< The hero.
    Ref<Object> _TPC_car_bike;  ///< The vehicle that the vehicle camera followed last.
    Ref<Object> player;         ///< The camera rig, around which the population is kept.
    Ref<FreeLookCamnew> playerCamera_FLCnew;
    Ref<PlayerCamera> playerCamera;
    Ref<VehicleCamera> vehicleCamera;
    int currentHumans = 0;
    int maxHumans = 0;
    List<Ref<Object>> humansPrefabs;
    int currentVehicles = 0;
    int maxVehicles = 0;
    List<Ref<Object>> vehiclesPrefabs;
    int frameCount = 0;
    float dt = 0;
    float fps = 0;
    float updateRate = 10;  ///< Readings of the frame rate a second.

    void Btn_Active(Ref<Object> vehicle) { _TPC_car_bike = vehicle; }

private:
    void onCreate() override;
    void onFrame() override;

    void drawStatus();

    DESCRIBED(AIContoller);
};
