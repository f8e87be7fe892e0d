#pragma once

#include "platform/physics/body.h"

/// The effects that a boss's clips call for.
class BossFighterAnim : public Component {
public:
    Ref<Object> LandEffect;
    Ref<Object> TrailEffct;
    Ref<Object> DamageProvider;
    Ref<Object> MountainPos;
    Ref<Object> MountainEffect;  ///< Rocks that burst out of the ground.
    Ref<Object> MiniGun;
    Ref<Object> EffectOnBody;
    Ref<Object> GrenadSpwanPoint;
    Ref<Object> InHandGrenade;

    void LandEffectShow();
    void TraiShow() { show(TrailEffct); }
    void ProvideDamage() { show(DamageProvider); }
    void ShowMountain();
    /// Puts the gun away for a while.
    void MiniGunOnOff();
    void GunOn() { show(MiniGun); }
    void BodyEffecOn() { show(EffectOnBody); }
    void HandGrenadeOn() { show(InHandGrenade); }
    void SpawnGrenade();

    DESCRIBED(BossFighterAnim);
};

/// A grenade of the controller's pool: thrown when it is shown, and hidden again when it goes off.
class GrenadeSc : public Component {
public:
    Ref<physics::Body> Rig;
    float ForwardForce = 500;
    Ref<Object> Effect;
    float BlastTime = 2;

private:
    void onEnable() override;
    void onFrame() override { Rig->addForce(object().forward() * timing::delta()); }
    void explode();

    DESCRIBED(GrenadeSc);
};
