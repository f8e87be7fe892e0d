/*
 * Small helpers: one turns its object away from a sibling, one shows an effect from a dummy's
 * touch until two seconds after it ends.
 */
#include "openworld/vehicles/helpers.h"

namespace {

constexpr float kEffectLingers = 2;

}  // namespace

COMPONENT(RearLookAt_KRV, Component) { FIELDS(target, position); }

COMPONENT(Hit_Box, Component) {
    FIELDS(effect, dummy);
    OPERATIONS(off);
}

COMPONENT(GizmoObject_KRV, Component) { FIELDS(gizmoShape, gizmoColor, gizmoSize, wireMode, drawRay, rayLength); }

void RearLookAt_KRV::onFrame() {
    // Both positions are local, so the two objects must share a parent for the direction to hold.
    object().setLocalRotation(math::lookRotation(position + object().localPosition() - target->localPosition()));
}

void Hit_Box::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Dummy")) return;
    restart(dummy);
    show(effect);
}

void Hit_Box::onTriggerExit(physics::Collider& other) {
    if (other.hasTag("Dummy")) callAfter(kEffectLingers, &Hit_Box::off);
}
