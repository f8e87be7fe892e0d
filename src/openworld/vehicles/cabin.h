#pragma once

#include "platform/core/component.h"

namespace anim {
class Graph;
}
namespace audio {
class Sound;
}
class VN_Pannel;

/// How the vehicle camera sees one vehicle.
struct CameraViewSetting {
    List<Ref<Object>> cameraViews;  ///< Fixed views, beside the one from behind.
    float distance = 0;
    float height = 0;
    float Angle = 0;  ///< Degrees that it looks down.
    DESCRIBED_DATA(CameraViewSetting);
};

/// The seat, handle and hand holds of a vehicle that can be entered, and the driver who is thrown out of it.
class VehicleCabin : public Component {
public:
    Ref<VN_Pannel> vn_Pannel;
    Ref<Object> _Player;
    CameraViewSetting cameraViewSetting;
    Ref<Object> iK_Left;
    Ref<Object> iK_Right;
    bool _Random = false;  ///< The driver is drawn from `driver_all`.
    int _Use = 0;
    int _Total = 0;
    List<Ref<Object>> driver_all;
    Ref<Object> driver;
    Ref<Object> driver_out;  ///< Where a bike's rider lands.
    bool _chk = false;       ///< The driver has been chosen.
    Shared<anim::Graph> _Die;
    bool driving = true;  ///< Clearing it throws the driver out.
    Ref<Object> handleTrigger;
    Ref<Object> sitPoint;
    List<Shared<audio::Sound>> deathSoundClips;

protected:
    virtual void placeThrownDriver() = 0;

private:
    void onEnable() override;
    void onFrame() override;

    void throwDriverOut();

    DESCRIBED(VehicleCabin);
};

/// A car's cabin. Its driver falls out at the door.
class CarComponents : public VehicleCabin {
public:
    Ref<Object> door;  ///< The hinge.

private:
    void placeThrownDriver() override { driver->setPoseOf(*handleTrigger); }

    DESCRIBED(CarComponents);
};

/// A bike's saddle.
class BikeComponents : public VehicleCabin {
public:
    CameraViewSetting Org_Cam_Value;

private:
    void placeThrownDriver() override { driver->setPosition(driver_out->position()); }

    DESCRIBED(BikeComponents);
};
