#pragma once

#include "platform/core/component.h"

namespace anim {
class Clip;
}

/// One attack. Its holders share it, so what is written on it holds for every later use.
struct DamageObject {
    DamageObject() = default;
    DamageObject(int amount, Ref<Object> attacker) : damage(amount), inflictor(attacker) {}

    std::string animTrigger;  ///< Empty disables the attack.
    int damage = 0;
    float duration = 1;           ///< Seconds until the attacker is ready again.
    float comboResetTime = 0.5f;  ///< Seconds after that in which a press continues the combo.
    float forwardForce = 0;       ///< Pushes the attacker as the attack starts.
    float knockBackForce = 0;     ///< Pushes a training dummy.
    std::string hitSFX;
    bool knockDown = false;
    bool UpSky = false;              ///< Throws an enemy into the air.
    bool CustomHitReaction = false;  ///< The victim plays "Hit" + `HitReactNum`.
    std::string HitReactNum;
    bool UnconciousCondition = false;  ///< Dazes an enemy for two seconds.
    bool slowMotionEffect = false;
    bool DefenceOverride = false;  ///< Cannot be blocked.
    bool isGroundAttack = false;   ///< Reaches an enemy who lies on the ground.

    float CollSize = 0;      ///< The edge of the hit box in x and y.
    float collDistance = 0;  ///< How far ahead its middle is.
    float collHeight = 0;

    // These have no effect.
    bool HitDustEffect = false;
    Shared<anim::Clip> animationClip;
    float animationSpeed = 1;
    float hitTime = 0;

    Ref<Object> inflictor;  ///< Written by the attacker at each use.

    DESCRIBED_DATA(DamageObject);
};

/// Whatever can be struck.
template <class Damage>
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void Hit(const Shared<Damage>& d) = 0;
};

namespace fight {

using Attack = Shared<DamageObject>;
using Damagable = IDamagable<DamageObject>;

/// Hands the attack to the object, and tells whether it can be struck at all.
bool strike(const Object& victim, const Attack& attack);

/// An unrotated copy of an effect; nothing for an absent one.
Ref<Object> spawnEffect(const Ref<Object>& effect, Vec3 position);

}  // namespace fight
