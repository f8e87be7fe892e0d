/*
 * Turns a blow that asks for a reaction into an animation trigger and a pause of the brain. The
 * animator, its parameter and the brain are each optional, so a receiver lacking one still uses
 * the others.
 */
#include "platform/kits/fighters/damage_receiver.h"

#include "platform/animation/animator.h"
#include "platform/kits/fighters/fighter.h"

RECORD(kits::Damage) { FIELDS(amount, sender, receiver, hitPosition, force, hitReaction, reactionId, recoilId); }

COMPONENT(kits::DamageReceiver, Component) { FIELDS(flinchTime); }

namespace kits {

void DamageReceiver::takeDamage(const Damage& damage) {
    if (!damage.hitReaction) return;
    const Ref<anim::Animator> animator = object().getInChildren<anim::Animator>();
    if (animator && animator->hasParameter("Hit")) animator->setTrigger("Hit");
    if (const Ref<FighterBrain> brain = sibling<FighterBrain>()) brain->stagger(flinchTime);
}

}  // namespace kits
