#include "shell/helpers/projectiles.h"

namespace {

constexpr float kLifetime = 4;

}  // namespace

COMPONENT(DestroyThis, Component) { OPERATIONS(DestroyIt); }

void DestroyThis::onStart() { callAfter(kLifetime, &DestroyThis::DestroyIt); }

COMPONENT(RocketCollision, Component) { FIELDS(rb); }

void RocketCollision::onStart() { rb = sibling<physics::Body>(); }

void RocketCollision::onCollisionEnter(const physics::Collision& /*collision*/) {
    if (object().childCount() > 0) object().child(0)->setParent(nullptr);
    hide(object());
}
