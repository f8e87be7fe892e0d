/*
 * Keeps a vehicle's driver in his seat until the hero takes it, then throws him out. Enabling
 * draws one of `driver_all` if `_Random` is set; each frame holds him at `sitPoint` while
 * `driving` is true. Once boarding clears that flag, he is detached and left as a limp body for a
 * while.
 */
#include "openworld/vehicles/cabin.h"

#include "openworld/scene/scene_controller.h"
#include "openworld/walkers/ragdoll.h"
#include "platform/animation/animator.h"

RECORD(CameraViewSetting) { FIELDS(cameraViews, distance, height, Angle); }

COMPONENT(VehicleCabin, Component) {
    FIELDS(vn_Pannel, _Player, cameraViewSetting, iK_Left, iK_Right, _Random, _Use, _Total, driver_all, driver,
           driver_out, _chk, _Die, driving, handleTrigger, sitPoint, deathSoundClips);
}

COMPONENT(CarComponents, VehicleCabin) { FIELDS(door); }

COMPONENT(BikeComponents, VehicleCabin) { FIELDS(Org_Cam_Value); }

void VehicleCabin::onEnable() {
    vn_Pannel = VN_Pannel::vn_Pannel;
    if (vn_Pannel) _Player = vn_Pannel->_Player;
    if (!_Random) return;
    _Total = driver_all.count();
    _Use = rng::range(0, _Total);
    showOnly(driver_all, _Use);
    // An empty list leaves no driver, and onFrame() then does nothing.
    driver = driver_all.has(_Use) ? driver_all[_Use] : nullptr;
    _chk = true;
}

void VehicleCabin::onFrame() {
    if (!_chk || !driver) return;
    if (driving) {
        driver->setPoseOf(*sitPoint);
    } else {
        throwDriverOut();
    }
}

void VehicleCabin::throwDriverOut() {
    // Must come first: it reads `driver`, which the exchange empties so that he is thrown only
    // once.
    placeThrownDriver();
    const Ref<Object> thrown = std::exchange(driver, nullptr);
    thrown->setParent(nullptr);
    destroy(thrown, kBodyLingers);
    setLimp(*thrown, true);
    scream(*thrown, deathSoundClips);
    thrown->get<anim::Animator>()->graph = _Die;
}
