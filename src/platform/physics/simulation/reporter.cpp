/*
 * Turns what a step found about a pair into enter, stay and exit calls. `report` compares how the
 * two meet now with what it reported last, and `tell` passes each stage to the listeners of both
 * sides. These are gathered from the collider's object and its body's, and are kept on the proxy
 * until a component list changes. The listener and point buffers are shared by all calls, so each
 * `tell` fills what it needs before it calls out.
 */
#include "platform/physics/simulation/reporter.h"

#include "platform/physics/geometry/convert.h"
#include "platform/physics/simulation/body_state.h"

namespace physics {
namespace {

/// The calls of one stage of a meeting, and their names for the log.
struct Calls {
    const char* triggerName;
    void (ContactListener::*trigger)(Collider&);
    const char* collisionName;
    void (ContactListener::*collision)(const Collision&);
};

// Indexed by `Stage`, so the order has to match that enum.
constexpr std::array<Calls, 3> kCalls{{
    {"onTriggerEnter", &ContactListener::onTriggerEnter, "onCollisionEnter", &ContactListener::onCollisionEnter},
    {"onTriggerStay", &ContactListener::onTriggerStay, "onCollisionStay", &ContactListener::onCollisionStay},
    {"onTriggerExit", &ContactListener::onTriggerExit, "onCollisionExit", &ContactListener::onCollisionExit},
}};

}  // namespace

void Reporter::report(Pair& pair) {
    const Meeting now = pair.touching ? pair.rule : Meeting::None;
    // Stored before any listener runs. A pair that turns from solid to trigger gets a collision
    // exit and then a trigger enter; one that was and is `None` gets no call.
    const Meeting before = std::exchange(pair.reported, now);
    if (before != now && before != Meeting::None) tell(pair, before, kExit);
    if (now != Meeting::None) tell(pair, now, before == now ? kStay : kEnter);
}

void Reporter::tell(const Pair& pair, Meeting meeting, Stage stage) {
    // Both sides are settled first: what one does in its call does not keep the other from being told.
    const std::array<Collider*, 2> sides{pair.first->collider, pair.second->collider};
    // A listener told earlier in the same round may have removed a collider.
    if (!sides[0] || !sides[1]) return;
    gatherListeners(*pair.first, listeners_[0]);
    gatherListeners(*pair.second, listeners_[1]);
    if (listeners_[0].empty() && listeners_[1].empty()) return;
    // A trigger leaves the points of an earlier pair in place, but its calls pass on only the
    // other collider.
    if (meeting == Meeting::Solid) gatherPoints(pair, stage);

    const Calls& calls = kCalls.at(stage);
    for (const std::size_t side : {0U, 1U}) {
        const Collision collision{*sides.at(side), *sides.at(1 - side),
                                  side == 0 ? pair.relativeVelocity : -pair.relativeVelocity, points_};
        for (Component* component : listeners_.at(side)) {
            // The list is a copy, so a component that an earlier call destroyed can still be in
            // it.
            if (!component->exists()) continue;
            auto& listener = *cachedCast<ContactListener>(component);
            if (meeting == Meeting::Trigger) {
                component->guarded(calls.triggerName, [&] { (listener.*calls.trigger)(collision.other); });
            } else {
                component->guarded(calls.collisionName, [&] { (listener.*calls.collision)(collision); });
            }
        }
        // The second side sees the contact from the other direction, so the normals are turned
        // before its round.
        for (ContactPoint& point : points_) point.normal = -point.normal;
    }
}

void Reporter::gatherListeners(Proxy& proxy, std::vector<Component*>& listeners) {
    const Object& own = proxy.collider->object();
    // Null if the collider sits on the body's own object, whose listeners would otherwise be told
    // twice.
    const Object* body = proxy.body && &proxy.body->object() != &own ? &proxy.body->object() : nullptr;
    Proxy::Listeners& known = proxy.listeners;
    const bool changed = known.own != &own || known.ownRevision != own.componentsRevision() || known.body != body ||
                         (body && known.bodyRevision != body->componentsRevision());
    if (changed) {
        known = {&own, body, own.componentsRevision(), body ? body->componentsRevision() : 0, {}};
        const auto gatherFrom = [&](const Object& object) {
            for (Component* component : object.componentList()) {
                if (Object::isA<ContactListener>(component)) known.components.push_back(component);
            }
        };
        gatherFrom(own);
        if (body) gatherFrom(*body);
    }
    listeners = known.components;
}

void Reporter::gatherPoints(const Pair& pair, Stage stage) {
    points_.clear();
    // The points are cleared first, so an exit arrives with none.
    if (stage == kExit) return;
    for (int i = 0; i < pair.manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = pair.manifold->getContactPoint(i);
        // The point lies on the second collider and the normal points to the first, which suits
        // the first side's calls.
        points_.push_back({fromBullet(point.m_positionWorldOnB), fromBullet(point.m_normalWorldOnB)});
    }
}

}  // namespace physics
