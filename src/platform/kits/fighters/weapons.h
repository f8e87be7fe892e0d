#pragma once

#include "platform/core/binding.h"
#include "platform/core/component.h"

namespace kits {

/// What a `FighterBrain` attacks with. An attack sets the animator's trigger "Attack" and lands after `windUp`.
class Weapon : public Component {
public:
    float reach = 1.5f;
    float windUp = 0.3f;    ///< Seconds.
    float recovery = 0.5f;  ///< Seconds after it lands before the fighter may move.
    float interval = 1.6f;  ///< Seconds from one attack to the next, varied a little.
    Bindings onStrike;      ///< For a sound or a muzzle flash.

    /// Does nothing until the last attack's interval is over.
    void attack(const Ref<Object>& target);
    bool isAttacking() const;
    virtual void interrupt();

protected:
    virtual void strike(const Object& target) = 0;
    void onDisable() override;

private:
    void land();

    Ref<Object> target_;
    float busyUntil_ = 0;
    float readyAt_ = 0;
    DESCRIBED(Weapon);
};

/// Fists or a blade: each blow shows a hit box for a moment.
class MeleeWeapon : public Weapon {
public:
    Ref<Object> hitBox;  ///< A hidden trigger in front of the fighter, tagged as the game's hero expects.
    float hitTime = 0.15f;

    void interrupt() override;

private:
    void strike(const Object& target) override;
    void endBlow();
    DESCRIBED(MeleeWeapon);
};

/// A gun: each shot copies a bullet, which flies by itself, at the muzzle and aimed at the target's chest.
class ShooterWeapon : public Weapon {
public:
    Ref<Object> bullet;
    Ref<Object> muzzle;
    float spread = 2;  ///< Degrees by which a shot may miss.

    ShooterWeapon();

private:
    void strike(const Object& target) override;
    DESCRIBED(ShooterWeapon);
};

}  // namespace kits
