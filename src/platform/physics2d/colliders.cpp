/*
 * Finds which flat shapes overlap and tells trigger listeners when that changes. Enabled colliders
 * register with one system, which at each physics step, or on `refreshContacts`, tests all pairs,
 * compares the result with the pairs of the last time and reports the differences. Shapes are
 * computed afresh from the objects' transforms for each search, so moving an object needs no
 * notice.
 */
#include "platform/physics2d/colliders.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/core/system.h"
#include "platform/physics2d/body.h"

namespace physics2d {
namespace {

Vec2 perpendicular(Vec2 axis) { return {-axis.y, axis.x}; }

/// Half the length of a rectangle's shadow on an axis.
float reachAlong(const Shape& box, Vec2 axis) {
    return box.halfSize.x * std::abs(math::dot(box.xAxis, axis)) +
           box.halfSize.y * std::abs(math::dot(perpendicular(box.xAxis), axis));
}

Vec2 flatScale(const Object& object) { return glm::abs(Vec2(object.worldScale())); }

/// The running colliders, and which of them overlap.
class Plane final : public System {
public:
    List<Ref<Collider>> colliders;

    void run(Phase phase) override {
        if (phase == Phase::Step) refresh();
    }

    void remove(Collider& collider) {
        colliders.remove(collider);
        // Forgetting the pairs here means that the next refresh finds nothing to compare them
        // with, and so reports no exit.
        std::erase_if(contacts_,
                      [&](const Contact& contact) { return contact[0] == collider || contact[1] == collider; });
    }

    void refresh() {
        const List<Contact> now = findContacts();
        if (now == contacts_) return;
        // The new pairs are stored before any listener runs, so a listener that calls
        // `refreshContacts` compares with the present state. The loops use local lists, which stay
        // intact when a listener disables a collider.
        const List<Contact> before = std::exchange(contacts_, now);
        for (const Contact& contact : before) {
            if (!now.contains(contact)) report(contact, &TriggerListener::onTriggerExit2d);
        }
        for (const Contact& contact : now) {
            if (!before.contains(contact)) report(contact, &TriggerListener::onTriggerEnter2d);
        }
    }

private:
    using Contact = std::array<Ref<Collider>, 2>;

    List<Contact> findContacts() const {
        std::vector<Shape> shapes;
        for (const Ref<Collider>& collider : colliders) shapes.push_back(collider->shape());
        List<Contact> found;
        for (int i = 0; i < colliders.count(); ++i) {
            for (int j = i + 1; j < colliders.count(); ++j) {
                if (shapes[i].overlaps(shapes[j]) && meet(*colliders[i], *colliders[j])) {
                    found.push_back({colliders[i], colliders[j]});
                }
            }
        }
        return found;
    }

    static bool meet(const Collider& one, const Collider& other) {
        if (!one.isTrigger && !other.isTrigger) return false;
        const Ref<Body> body = one.object().getInParents<Body>();
        // Two colliders without a body do meet; only a body common to both keeps them apart.
        return !body || body != other.object().getInParents<Body>();
    }

    static void report(const Contact& contact, void (TriggerListener::*call)(Collider&)) {
        // An earlier listener may have disabled or destroyed one of the two, and then neither side
        // is told.
        if (!std::ranges::all_of(contact, [](const auto& side) { return side && side->running(); })) return;
        Collider& one = *contact[0];
        Collider& other = *contact[1];
        one.object().each<TriggerListener>("2D trigger", [&](TriggerListener& listener) { (listener.*call)(other); });
        other.object().each<TriggerListener>("2D trigger", [&](TriggerListener& listener) { (listener.*call)(one); });
    }

    List<Contact> contacts_;
};

SYSTEM(Plane);

}  // namespace

float Shape::distanceTo(Vec2 point) const {
    const Vec2 offset = point - center;
    const Vec2 local(math::dot(offset, xAxis), math::dot(offset, perpendicular(xAxis)));
    // Inside the rectangle both differences are negative and become 0. With a half size of (1, 1),
    // a local point (4, 5) leaves (3, 4) and so a distance of 5.
    return math::length(glm::max(glm::abs(local) - halfSize, Vec2(0)));
}

bool Shape::overlaps(const Shape& other) const {
    const Vec2 offset = other.center - center;
    // The two half sides together are at least as long as the half diagonal, so this quick test
    // never drops a real overlap.
    const float farthest = halfSize.x + halfSize.y + radius + other.halfSize.x + other.halfSize.y + other.radius;
    if (math::dot(offset, offset) > farthest * farthest) return false;
    // A circle has no half size, so its centre's distance to the other shape decides. The next
    // line swaps the two, and the swapped call ends here.
    if (halfSize == Vec2(0)) return other.distanceTo(center) < radius + other.radius;
    if (other.halfSize == Vec2(0)) return other.overlaps(*this);

    const std::array axes{xAxis, perpendicular(xAxis), other.xAxis, perpendicular(other.xAxis)};
    // Two rectangles are apart exactly when their shadows are apart along one of their side
    // directions. Touching is no overlap: unit squares 1 apart give 1 < 0.5 + 0.5, which is false.
    return std::ranges::all_of(axes, [&](Vec2 axis) {
        return std::abs(math::dot(offset, axis)) < reachAlong(*this, axis) + reachAlong(other, axis);
    });
}

void Collider::onEnable() { systemOf<Plane>().colliders.emplace_back(this); }

void Collider::onDisable() { systemOf<Plane>().remove(*this); }

Shape BoxCollider::shape() const {
    return {object().position(), math::normalized(Vec2(object().right())), size * flatScale(object()) * 0.5f};
}

Shape CircleCollider::shape() const {
    const Vec2 scale = flatScale(object());
    // Takes the larger scale, so that an unevenly scaled circle stays round: radius 0.5 at scale
    // (1, 3) becomes 1.5.
    return {.center = object().position(), .radius = radius * std::max(scale.x, scale.y)};
}

Ref<Collider> colliderAt(Vec2 point) {
    Ref<Collider> nearest;
    for (const Ref<Collider>& collider : systemOf<Plane>().colliders) {
        const Shape shape = collider->shape();
        // A point right on the edge counts as inside.
        if (shape.distanceTo(point) > shape.radius) continue;
        if (!nearest || collider->object().position().z < nearest->object().position().z) nearest = collider;
    }
    return nearest;
}

void refreshContacts() { systemOf<Plane>().refresh(); }

}  // namespace physics2d

COMPONENT(physics2d::Collider, Component) { FIELDS(isTrigger); }

COMPONENT(physics2d::BoxCollider, physics2d::Collider) { FIELDS(size); }

COMPONENT(physics2d::CircleCollider, physics2d::Collider) { FIELDS(radius); }
