#include "platform/physics/simulation/proxy.h"

#include "platform/physics/geometry/convert.h"
#include "platform/physics/simulation/body_state.h"

namespace physics {

Shape Proxy::worldShape(const Collider& collider) {
    const Object& object = collider.object();
    Shape shape = collider.shapeAt(object.worldScale());
    shape.pose = toBullet(object.pointToWorld(collider.center), object.rotation());
    return shape;
}

void Proxy::refresh() {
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
        inBody = &root == &collider->object() ? toBullet(collider->center * root.worldScale(), math::kNoRotation)
                                              : toBullet(root.position(), root.rotation()).inverseTimes(shape.pose);
        shape.pose = body->pose() * inBody;
    }
    box = shape.worldBox();
}

void Proxy::leaveBody() {
    if (body) std::erase(body->proxies, this);
    body = nullptr;
    testedAt.reset();
}

bool Proxy::isDynamic() const { return body && body->isDynamic(); }

}  // namespace physics
