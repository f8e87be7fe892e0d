/*
 * Three camera helpers act on engine callbacks: aiming on each frame, setting draw distances once
 * at the start, and handing over from the main camera.
 */
#include "openworld/widgets/cameras.h"

#include "platform/render/camera.h"

COMPONENT(Air_Cam, Component) { FIELDS(AcTive, _Player); }

void Air_Cam::onFrame() {
    if (AcTive) object().lookAt(_Player->position());
}

COMPONENT(CullDistanceSetting, Component) { FIELDS(_Buil_1, _Buil_2, _Prop, _B1_Dist, _B2_Dist, _P_Dist); }

void CullDistanceSetting::onStart() {
    auto& distances = sibling<render::Camera>()->layerCullDistances;
    // Layers not named below end up at 0; where two indices coincide, the later assignment wins.
    distances.fill(0);
    distances.at(_Buil_1) = _B1_Dist;
    distances.at(_Buil_2) = _B2_Dist;
    distances.at(_Prop) = _P_Dist;
}

COMPONENT(FallCamera, Component) { FIELDS(MainCam); }

void FallCamera::onEnable() { MainCam->setEnabled(false); }

void FallCamera::onDisable() {
    if (MainCam) MainCam->setEnabled(true);
}
