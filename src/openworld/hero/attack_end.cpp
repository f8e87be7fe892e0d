/*
 * Leaving an attack state runs both of the hero's clean-ups, Fly_Off and Fire_Off, whichever
 * attack it was.
 */
#include "openworld/hero/attack_end.h"

#include "openworld/hero/hero.h"
#include "platform/animation/animator.h"

ASSET(AttackEnd, anim::StateHook) {}

void AttackEnd::onStateExit(anim::Animator& animator) {
    TPC_Obj& hero = *animator.sibling<TPC_Obj>();
    hero.Fly_Off();
    hero.Fire_Off();
}
