/*
 * Ends projectiles: one kind is destroyed on contact or by a timer set at its start, the other is
 * only hidden, after its trail has been let go.
 */
#include "shell/helpers/projectiles.h"

#include "platform/render/particles.h"

namespace {

constexpr float kLifetime = 4;
constexpr float kTrailLinger = 3;  // seconds for the smoke in the air to fade before the trail goes

}  // namespace

COMPONENT(DestroyThis, Component) { OPERATIONS(DestroyIt); }

void DestroyThis::onStart() { callAfter(kLifetime, &DestroyThis::DestroyIt); }

COMPONENT(RocketCollision, Component) { FIELDS(rb); }

void RocketCollision::onStart() { rb = sibling<physics::Body>(); }

void RocketCollision::onCollisionEnter(const physics::Collision& /*collision*/) {
    // A further contact after the hiding must not release another child as a trail.
    if (!object().active()) return;
    if (object().childCount() > 0) releaseTrail(object().child(0));
    hide(object());
}

void RocketCollision::releaseTrail(const Ref<Object>& trail) {
    // Detached before the rocket is hidden, since a child would vanish with it.
    trail->setParent(nullptr);
    for (const auto& particles : trail->getAllInChildren<render::Particles>()) particles->stop();
    destroy(trail, kTrailLinger);
}
