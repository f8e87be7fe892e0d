#pragma once

#include "platform/core/component.h"

/// Flat physics in the x-y plane: overlaps, point queries and thrown bodies. Nothing bounces.
namespace physics2d {

/// A box or a circle in the world, as a rectangle whose corners are rounded by `radius`.
struct Shape {
    Vec2 center;
    Vec2 xAxis{1, 0};
    Vec2 halfSize;
    float radius = 0;

    /// 0 for a point inside the rectangle; ignores `radius`.
    float distanceTo(Vec2 point) const;
    bool overlaps(const Shape& other) const;
};

/// A shape that follows its object's position, turn about z, and scale.
class Collider : public Component {
public:
    bool isTrigger = false;

    virtual Shape shape() const = 0;

protected:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Collider);
};

/// A rectangle around its object's origin.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    Shape shape() const override;

    DESCRIBED(BoxCollider);
};

/// A circle around its object's origin.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    Shape shape() const override;

    DESCRIBED(CircleCollider);
};

/// Hears of the overlaps of its own object's colliders, when either side is a trigger and the two do not share a body.
/// In each update all exits come before all enters. Hiding or destroying gives no exit.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    virtual void onTriggerEnter2d(Collider& /*other*/) {}
    virtual void onTriggerExit2d(Collider& /*other*/) {}
};

/// The collider over the point with the lowest z, and of those the first enabled; absent when there is none.
Ref<Collider> colliderAt(Vec2 point);
/// Reports the enters and exits now, rather than at the next physics step.
void refreshContacts();

}  // namespace physics2d
