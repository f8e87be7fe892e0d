/*
 * Decides how two colliders meet and works out the result for a step. `chooseRule` comes first, as
 * it orders the two sides and clears `touching`. A solid pair then goes through `findContacts`,
 * whose manifold feeds the solver, and `limitMotion`, which cuts the motions that the solved
 * velocities give. A trigger pair goes through `testOverlap` once the bodies have moved.
 */
#include "platform/physics/simulation/pair.h"

#include <algorithm>

#include "platform/physics/geometry/casts.h"
#include "platform/physics/geometry/convert.h"
#include "platform/physics/geometry/touch.h"
#include "platform/physics/simulation/body_state.h"

namespace physics {
namespace {

constexpr float kSamePoint = 0.05f;
constexpr float kBite = 0.005f;          // How far into its target a stopped body ends up.
constexpr float kHarmlessDepth = 0.03f;  // The solver undoes this much, or this share of a shape's thickness.
constexpr float kHarmlessShare = 0.25f;

btVector3 motionOf(const Proxy& proxy) { return proxy.isDynamic() ? proxy.body->motion : btVector3(0, 0, 0); }
Vec3 velocityOf(const Proxy& proxy) { return proxy.isDynamic() ? proxy.body->body().velocity : math::kZero; }

/// Which of two should be the first of a solid pair: the one that walks or rests on the other.
int precedence(const Proxy& proxy) {
    // Zero means that it cannot be the first of a solid pair. A round shape goes before other
    // dynamic ones, so a capsule on a dynamic box is first whichever way the pair was found.
    if (!proxy.isDynamic() || proxy.shape.kind == Shape::Kind::Mesh) return 0;
    return proxy.shape.kind == Shape::Kind::Round ? 2 : 1;
}

bool passThrough(const BodyState& dynamic, const BodyState* other) {
    return other && (std::ranges::count(dynamic.tied, other) > 0 || dynamic.isNestedWith(*other));
}

/// The impulse found in the last step at about the same place, from which the solver starts.
float earlierImpulse(const btPersistentManifold& earlier, const btManifoldPoint& point) {
    for (int i = 0; i < earlier.getNumContacts(); ++i) {
        const btManifoldPoint& old = earlier.getContactPoint(i);
        if (old.m_localPointA.distance2(point.m_localPointA) < kSamePoint * kSamePoint) return old.m_appliedImpulse;
    }
    return 0;
}

}  // namespace

// The distance since the last trigger test includes moves made by writing the transform, which
// `motion` does not.
btVector3 travelOf(const Proxy& proxy) {
    return proxy.testedAt ? proxy.shape.pose.getOrigin() - *proxy.testedAt : motionOf(proxy);
}

// Independent of the order of the sides, which `chooseRule` may swap: ids 3 and 7 give 7 in the
// high half and 3 in the low half either way.
std::uint64_t Pair::key() const {
    const auto [low, high] = std::minmax(first->id, second->id);
    return std::uint64_t{high} << 32 | low;
}

bool Pair::isCurrent() const {
    return first->collider && second->collider && first->body != second->body &&
           Intersect(first->leaf->volume, second->leaf->volume);
}

void Pair::chooseRule() {
    rule = Meeting::None;
    touching = stepping = false;
    if (first->body == second->body) return;
    const bool isTrigger = first->collider->isTrigger || second->collider->isTrigger;
    if (!isTrigger && precedence(*second) > precedence(*first)) std::swap(first, second);
    // After the swap the first has the higher precedence, so zero here means that neither side can
    // be pushed.
    if (!isTrigger && (precedence(*first) == 0 || passThrough(*first->body, second->body))) return;
    if (layers::collidingWith(first->layer()).has(second->layer()))
        rule = isTrigger ? Meeting::Trigger : Meeting::Solid;
}

void Pair::findContacts(btRigidBody& fixed, std::vector<Gap>& scratch) {
    scratch.clear();
    if (Intersect(padded(first->box, kTouchDistance), second->box)) findTouches(first->shape, second->shape, scratch);
    touching = !scratch.empty();
    if (!touching) {
        // Emptied so that a later touch does not start from the impulses of this one.
        if (manifold) manifold->clearManifold();
        return;
    }
    relativeVelocity = velocityOf(*second) - velocityOf(*first);
    // Of points that nearly coincide only the first is kept below, so the deepest has to come
    // first.
    std::ranges::sort(scratch, {}, &Gap::distance);

    const bool walks = first->shape.kind == Shape::Kind::Round && first->body->staysUpright() &&
                       second->shape.kind != Shape::Kind::Round && !second->isDynamic();
    // Built apart from `manifold`, whose old points are still needed for their impulses.
    btPersistentManifold found(&first->body->rigid, second->isDynamic() ? &second->body->rigid : &fixed, 0,
                               kTouchDistance, BT_LARGE_FLOAT);
    for (Gap& touch : scratch) {
        if (walks && stepOverEdge(first->shape, second->shape, touch)) stepping = true;
        // The normal points from the second to the first, so a distance of -0.02 puts this point
        // 0.02 inside the second.
        const btVector3 onFirst = touch.point + touch.normal * touch.distance;
        btManifoldPoint point(onFirst - first->shape.pose.getOrigin(), touch.point, touch.normal, touch.distance);
        if (found.getCacheEntry(point) >= 0) continue;
        point.m_positionWorldOnA = onFirst;
        point.m_positionWorldOnB = touch.point;
        // The geometric mean: 0.4 and 0.9 give 0.6. The lower bound keeps a negative product out
        // of the root.
        point.m_combinedFriction = std::sqrt(std::max(0.0f, first->collider->friction * second->collider->friction));
        point.m_combinedRestitution = std::max(first->collider->bounciness, second->collider->bounciness);
        if (manifold) point.m_appliedImpulse = earlierImpulse(*manifold, point);
        found.addManifoldPoint(point);
    }
    if (!manifold) manifold = std::make_unique<btPersistentManifold>();
    *manifold = found;
}

void Pair::limitMotion() const {
    const btVector3 motion = motionOf(*first) - motionOf(*second);
    if (stepping || motion.length2() < kHarmlessDepth * kHarmlessDepth) return;
    if (!Intersect(stretched(first->box, motion), second->box)) return;
    const auto impact = castShape(first->shape, motion, second->shape);
    if (!impact) return;
    const float approach = -motion.dot(impact->normal);
    const float harmless = std::max(kHarmlessDepth, kHarmlessShare * first->shape.thickness());
    if (approach * (1 - impact->fraction) <= harmless) return;
    // `approach` is positive here, or the test above would have returned. A head-on motion of 1
    // that hits at fraction 0.4, with a thickness of 0.5, would sink in by 0.6, more than the
    // harmless 0.125; 0.405 of it is kept, which ends 0.005 deep.
    const float kept = impact->fraction + kBite / approach;
    first->body->motion *= kept;
    // Scaling both by the same share scales their relative motion by it as well. Pairs handled
    // later start from the shortened motions.
    if (second->isDynamic()) second->body->motion *= kept;
}

void Pair::testOverlap() {
    touching = Intersect(first->box, second->box) && overlaps(first->shape, second->shape);
    // The sweep only serves to find new meetings. For a pair already reported it would find the
    // overlap at the start of the way and delay the exit.
    if (touching || reported == Meeting::Trigger) return;
    // A mesh is never the one that is swept, so two meshes get no further than the overlap test.
    const auto [mover, target] =
        first->shape.kind == Shape::Kind::Mesh ? std::pair(second, first) : std::pair(first, second);
    const btVector3 travel = travelOf(*mover) - travelOf(*target);
    if (mover->shape.kind == Shape::Kind::Mesh || travel.fuzzyZero()) return;
    if (!Intersect(stretched(mover->box, -travel), target->box)) return;
    // The target stays at its end pose and the mover goes back by the relative travel. A mover
    // that travels 2 through a trigger 0.5 thick is thus noticed though it ends clear of it.
    const Shape atStart = mover->shape.movedBy(-travel);
    touching = overlaps(atStart, target->shape) || castShape(atStart, travel, target->shape);
}

}  // namespace physics
