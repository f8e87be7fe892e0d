/*
 * Eases a look weight towards 1 while the brain's target is within 80 degrees of straight ahead
 * and towards 0 otherwise, then hands it to the animator's IK.
 */
#include "platform/kits/fighters/head_tracker.h"

#include "platform/animation/animator.h"
#include "platform/kits/fighters/fighter.h"

COMPONENT(kits::HeadTracker, Component) { FIELDS(bodyWeight); }

namespace kits {
namespace {

constexpr float kWidestAngle = 80;
constexpr float kFadeRate = 3;
constexpr float kEyeHeight = 1.6f;

}  // namespace

void HeadTracker::onIk() {
    const Ref<FighterBrain> brain = object().getInParents<FighterBrain>();
    const Ref<Object> target = brain ? brain->target : nullptr;
    const bool sees =
        target && math::angle(object().forward(), target->position() - object().position()) < kWidestAngle;
    // Left alone when the target is lost, so the head fades away from the last point seen.
    if (sees) lookedAt_ = target->position() + math::kUp * kEyeHeight;
    weight_ = math::moveTowards(weight_, sees ? 1 : 0, kFadeRate * timing::delta());
    sibling<anim::Animator>()->ik().look = {lookedAt_, weight_, bodyWeight};
}

}  // namespace kits
