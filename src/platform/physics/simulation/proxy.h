#pragma once

#include <optional>

#include "platform/physics/colliders.h"
#include "platform/physics/geometry/shape.h"

namespace physics {

class BodyState;

/// A running collider as the simulation sees it.
struct Proxy {
    Collider* collider = nullptr;  ///< Null once it stopped running.
    std::uint32_t id = 0;          ///< Grows with each collider shown.
    BodyState* body = nullptr;
    Shape shape;
    Aabb box;
    btTransform inBody;  ///< The shape's pose in the space of a dynamic body.
    /// Where it was at the last trigger test, if its body sweeps transform moves.
    std::optional<btVector3> testedAt;

    btDbvtNode* leaf = nullptr;
    bool amongMovers = false;  ///< Which tree holds the leaf.
    bool stale = false;        ///< Its shape or pose has to be read again.
    bool seeksBody = true;
    bool seeksPairs = false;

    /// Reads the collider's body, shape and pose.
    void refresh();
    void leaveBody();
    bool isDynamic() const;
    int layer() const { return collider->object().layer(); }

    static Shape worldShape(const Collider& collider);
    static Proxy* of(const Collider& collider) { return collider.proxy_; }
};

}  // namespace physics
