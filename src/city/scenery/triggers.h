#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace audio {
class Sound;
}

/// A hoop that pays the player who passes through it.
class Hoope : public Component, public physics::ContactListener {
public:
    int coins = 100;
    int score = 100;
    Ref<Object> S;  ///< Carries the sound, as the hoop itself is hidden.

private:
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(Hoope);
};

/// Cash that drops in from above. Its third child shows when it is taken.
class CashPick : public Component, public physics::ContactListener {
public:
    int a = 100;  ///< The amount.
    Shared<audio::Sound> coin;
    // Content may set these; they have no effect.
    Ref<Object> effect, rb;
    float thrust = 2;

private:
    void onStart() override;
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(CashPick);
};

/// Announces a boss, and an area that must be cleared first.
class playerTrigger : public Component, public physics::ContactListener {
public:
    static inline Ref<playerTrigger> pTri;

    Ref<Object> Clear_Area;
    Ref<Object> bossText;
    Ref<Object> ProjectileBullet, ProjectileKnife;  ///< These have no effect.

private:
    void onCreate() override;
    void onTriggerEnter(physics::Collider& other) override;
    void onCollisionEnter(const physics::Collision& collision) override;
    void OffT() { hide(bossText); }
    void OffCTAF() { hide(Clear_Area); }

    DESCRIBED(playerTrigger);
};

/// Sends the player to a spawn point when anything enters it.
class ontriggerenter : public Component, public physics::ContactListener {
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(ontriggerenter);
};
