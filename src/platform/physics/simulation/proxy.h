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
    /// Stale only because its dynamic body's transform was written: the shape can follow the body's pose.
    bool followsBody = false;
    /// `placeStamp` when `inBody` was last worked out.
    std::uint64_t inBodyStamp = 0;

    /// The contact listeners on the collider's object and on its body's, as their component lists stood.
    struct Listeners {
        const Object* own = nullptr;
        const Object* body = nullptr;
        std::uint64_t ownRevision = 0;
        std::uint64_t bodyRevision = 0;
        std::vector<Component*> components;
    };
    Listeners listeners;

    /// Reads the collider's body, shape and pose.
    void refresh();
    void leaveBody();
    bool isDynamic() const;
    int layer() const { return collider->object().layer(); }

    static Shape worldShape(const Collider& collider);
    /// Grows with each change to the local poses between the collider and its body, and to the scales above.
    std::uint64_t placeStamp() const;
    static Proxy* of(const Collider& collider) { return collider.proxy_; }
};

}  // namespace physics
