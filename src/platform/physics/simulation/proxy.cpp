/*
 * Keeps a collider's world shape and box in line with its object and its body. `refresh` either
 * lets the shape follow the body's pose, if nothing between the two has changed, or reads all of
 * it again and notes the pose within the body for later. The stamp taken then tells whether that
 * pose still holds.
 */
#include "platform/physics/simulation/proxy.h"

#include <utility>

#include "platform/physics/geometry/convert.h"
#include "platform/physics/simulation/body_state.h"

namespace physics {

Shape Proxy::worldShape(const Collider& collider) {
    const Object& object = collider.object();
    Shape shape = collider.shapeAt(object.worldScale());
    shape.pose = toBullet(object.pointToWorld(collider.center), object.rotation());
    return shape;
}

std::uint64_t Proxy::placeStamp() const {
    std::uint64_t stamp = 0;
    const Object& root = body->object();
    const Object* above = &collider->object();
    // The body's own pose is left out, as moving the body does not change where the collider sits
    // in it. Its scale and those above it do count.
    for (; above != nullptr && above != &root; above = above->parent().get()) stamp += above->localPoseChanges();
    for (; above != nullptr; above = above->parent().get()) stamp += above->localScaleChanges();
    return stamp;
}

void Proxy::refresh() {
    // The order matters: `placeStamp` needs a body, and `isDynamic` makes sure of one.
    if (std::exchange(followsBody, false) && !seeksBody && isDynamic() && placeStamp() == inBodyStamp) {
        // Reading the transform again lets later moves of the collider's own be heard.
        collider->object().poseVersion();
        shape.pose = body->pose() * inBody;
        box = shape.worldBox();
        return;
    }
    if (seeksBody) {
        seeksBody = false;
        leaveBody();
        body = BodyState::above(&collider->object());
        if (body) body->proxies.push_back(this);
    }
    shape = worldShape(*collider);
    if (isDynamic()) {
        // The transform may show a pose between two steps; the shape stays with the body's true one.
        const Object& root = body->object();
        // On the body's own object the scaled centre is enough, which avoids rounding through
        // world space.
        inBody = &root == &collider->object() ? toBullet(collider->center * root.worldScale(), math::kNoRotation)
                                              : toBullet(root.position(), root.rotation()).inverseTimes(shape.pose);
        shape.pose = body->pose() * inBody;
        inBodyStamp = placeStamp();
    }
    box = shape.worldBox();
}

void Proxy::leaveBody() {
    if (body) std::erase(body->proxies, this);
    body = nullptr;
    // A position from before must not start a trigger sweep.
    testedAt.reset();
}

bool Proxy::isDynamic() const { return body && body->isDynamic(); }

}  // namespace physics
