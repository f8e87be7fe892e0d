#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

/// Coins or a gun to pick up. Its first child is what it looks like. It comes back some time after it was disabled.
class PickupGun : public Component, public physics::ContactListener {
public:
    bool isGunPickup = true;
    float activeTime = 20;  ///< Seconds until it may come back.
    int rewardCoins = 10;
    bool isEnabled = true;  ///< It can be picked up.
    float enableTimeTrack = 0;
    Ref<physics::BoxCollider> boxCollider;
    Ref<Object> ParticleObject;  ///< Its first child.

    void EnableIt();

private:
    void onCreate() override;
    void onDisable() override { callAfter(activeTime, &PickupGun::EnableIt); }
    void onTriggerEnter(physics::Collider& other) override;
    void setAvailable(bool available);
    void giveGun(const Object& taker);
    void giveCoins() const;

    DESCRIBED(PickupGun);
};
