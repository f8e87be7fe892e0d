/*
 * Describes the fields of an attack and offers two helpers, for delivering a blow and for spawning
 * an effect.
 */
#include "fight/fighters/damage.h"

#include "platform/animation/clip.h"

RECORD(DamageObject) {
    FIELDS(animTrigger, damage, duration, comboResetTime, forwardForce, knockBackForce, hitSFX, knockDown, UpSky);
    FIELDS(CustomHitReaction, HitReactNum, UnconciousCondition, slowMotionEffect, DefenceOverride, isGroundAttack);
    FIELDS(CollSize, collDistance, collHeight, HitDustEffect, animationClip, animationSpeed, hitTime, inflictor);
}

namespace fight {

bool strike(const Object& victim, const Attack& attack) {
    const Ref<Damagable> damagable = victim.get<Damagable>();
    if (damagable) damagable->Hit(attack);
    // True says only that there was something to receive the blow; an enemy that blocks or refuses
    // it counts too.
    return static_cast<bool>(damagable);
}

Ref<Object> spawnEffect(const Ref<Object>& effect, Vec3 position) {
    return effect ? spawn(effect, position, math::kNoRotation) : nullptr;
}

}  // namespace fight
