/*
 * On each IK pass, hands the poses of two objects to the animator as hand goals, while EnableIK
 * flips the switch that allows it.
 */
#include "movement/hand_ik.h"

#include "platform/animation/animator.h"

namespace {

void follow(anim::HandGoal& goal, const Ref<Object>& target) {
    // An absent target leaves the goal as it was.
    if (target) goal = {target->position(), target->rotation(), 1, 1};
}

}  // namespace

COMPONENT(IKHandler, Component) { FIELDS(ikActive, animator, leftHand, rightHand); }

void IKHandler::onIk() {
    if (!ikActive) return;
    if (!animator) animator = sibling<anim::Animator>();
    follow(animator->ik().leftHand, leftHand);
    follow(animator->ik().rightHand, rightHand);
}

COMPONENT(EnableIK, Component) {}

void EnableIK::setActive(bool active) {
    if (const Ref<IKHandler> handler = object().getInParents<IKHandler>()) handler->ikActive = active;
}
