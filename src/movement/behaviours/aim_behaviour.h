#pragma once

#include "movement/behaviours/generic_behaviour.h"

/// While its button is held the character stands and faces where the camera looks, seen over the shoulder.
class AimBehaviourBasic : public GenericBehaviour {
public:
    std::string aimButton = "Aim";
    Ref<Object> crosshair;
    Vec3 aimPivotOffset{0.5f, 1.5f, 0};
    Vec3 aimCamOffset{0, 0.2f, -1.2f};
    bool aim = false;

    void LocalFixedUpdate() override;

private:
    void onFrame() override;
    void onDisable() override { setAiming(false); }
    void setAiming(bool aiming);

    DESCRIBED(AimBehaviourBasic);
};
