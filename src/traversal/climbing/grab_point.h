#pragma once

#include "platform/core/describe.h"
#include "platform/physics/queries.h"

/// The point at which a climber holds, or could hold, a wall. It follows a moving wall while he hangs on it.
struct vDragInfo {
    bool canGo = false;   ///< A climbable wall is in reach.
    bool inDrag = false;  ///< He hangs on it.
    Vec3 normal;
    Vec3 localPosition;
    Vec3 worldPosition;
    Ref<physics::Collider> _collider;

    Vec3 position() const;
    void setPosition(Vec3 point);
    /// An absent collider changes nothing.
    void setCollider(const Ref<physics::Collider>& collider);
    /// Takes the collider, point and normal of a hit.
    void take(const physics::Hit& wall);
    /// The object above the wall's own; absent when there is none.
    Ref<Object> wallParent() const;

    DESCRIBED_DATA(vDragInfo);
};
