/*
 * Keeps a grab point both in world space and in the space of its collider, so that a held point
 * moves with the wall.
 */
#include "traversal/climbing/grab_point.h"

RECORD(vDragInfo) { FIELDS(canGo, inDrag, normal, localPosition, worldPosition, _collider); }

Vec3 vDragInfo::position() const {
    return canGo && inDrag && _collider ? _collider->object().pointToWorld(localPosition) : worldPosition;
}

void vDragInfo::setPosition(Vec3 point) {
    worldPosition = point;
    if (_collider) localPosition = _collider->object().pointToLocal(point);
}

void vDragInfo::setCollider(const Ref<physics::Collider>& collider) {
    if (!collider || collider == _collider) return;
    _collider = collider;
    // The world point stays the same; its local form is worked out again for the new collider.
    setPosition(worldPosition);
}

void vDragInfo::take(const physics::Hit& wall) {
    normal = wall.normal;
    setCollider(wall.collider);
    setPosition(wall.point);
}

Ref<Object> vDragInfo::wallParent() const { return _collider ? _collider->object().parent() : nullptr; }
