/*
 * Turns the fields of colliders into shapes and keeps the proxy in the simulation's space in step
 * with them. The proxy exists from `onEnable` to `onDisable`; changes in between only mark it
 * stale or moved, and changes at other times mark nothing.
 */
#include "platform/physics/colliders.h"

#include <glm/common.hpp>

#include "platform/physics/geometry/convert.h"
#include "platform/physics/simulation/simulation.h"

COMPONENT(physics::Collider, Component) { FIELDS(isTrigger, friction, bounciness, center); }

COMPONENT(physics::BoxCollider, physics::Collider) { FIELDS(size); }

COMPONENT(physics::SphereCollider, physics::Collider) { FIELDS(radius); }

COMPONENT(physics::CapsuleCollider, physics::Collider) { FIELDS(radius, height, axis); }

namespace physics {

Ref<Body> Collider::body() const { return object().getInParents<Body>(); }

Bounds Collider::bounds() const {
    const Aabb box = Proxy::worldShape(*this).worldBox();
    return {fromBullet(box.Mins()), fromBullet(box.Maxs())};
}

void Collider::reshape() {
    if (proxy_) simulation().space.markStale(*proxy_);
}

void Collider::onCreate() { watchObject(); }

void Collider::onEnable() { proxy_ = simulation().space.add(*this); }

// `proxy_` is already null when the removal runs.
void Collider::onDisable() { simulation().space.remove(*std::exchange(proxy_, nullptr)); }

void Collider::onPoseChanged() {
    if (proxy_) simulation().space.markMoved(*proxy_);
}

void Collider::onParentChanged() {
    // A new parent can bring another body as well as another world scale.
    if (proxy_) proxy_->seeksBody = true;
    reshape();
}

Shape BoxCollider::shapeAt(Vec3 scale) const {
    return Shape::box(btTransform::getIdentity(), toBullet(size * scale * 0.5f));
}

Shape SphereCollider::shapeAt(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    // A ball cannot become an ellipsoid, so the largest stretch counts: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    return Shape::round({0, 0, 0}, {0, 0, 0}, radius * std::max({stretch.x, stretch.y, stretch.z}));
}

Shape CapsuleCollider::shapeAt(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    const int along = static_cast<int>(axis);
    const float scaledRadius = radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    btVector3 half(0, 0, 0);
    // Half the core line, without the caps: height 2 and radius 0.5 leave 0.5. A capsule too short
    // for its caps becomes a ball.
    half[along] = std::max(0.0f, height * stretch[along] / 2 - scaledRadius);
    return Shape::round(-half, half, scaledRadius);
}

}  // namespace physics
