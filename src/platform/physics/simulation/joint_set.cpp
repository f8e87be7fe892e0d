/*
 * Turns joints into Bullet constraints for the step's solver. A link finds its two bodies and
 * builds its constraint in the first `prepare` that can, then keeps them until `release` empties
 * it or `remove` drops it. `prepare` also writes to the bodies: the `tied` lists it extends decide
 * which pairs pass through each other, so it has to run before the pair rules are chosen.
 */
#include "platform/physics/simulation/joint_set.h"

#include "platform/physics/geometry/convert.h"

namespace physics {

void JointSet::remove(const Joint& joint) {
    std::erase_if(links_, [&](const Link& link) { return link.joint == &joint; });
}

// Resetting the link destroys its constraint too, which refers to both rigid bodies and must not
// outlive either.
void JointSet::release(const BodyState& body) {
    for (Link& link : links_) {
        if (link.own == &body || link.other == &body) link = {link.joint};
    }
}

std::vector<btTypedConstraint*>& JointSet::prepare() {
    active_.clear();
    for (Link& link : links_) {
        const Joint& joint = *link.joint;
        if (!link.own) link.own = BodyState::above(&joint.object());
        if (!link.other) {
            link.other =
                joint.connected ? BodyState::of(*joint.connected) : BodyState::above(joint.object().parent().get());
        }
        if (!link.own || !link.other || link.own == link.other) continue;
        // The solver could move neither side. A constraint built later takes the poses of that
        // moment as its rest.
        if (!link.own->isDynamic() && !link.other->isDynamic()) {
            link.constraint.reset();
            continue;
        }
        for (const auto& [body, partner] : {std::pair(link.own, link.other), std::pair(link.other, link.own)}) {
            if (body->isDynamic()) {
                body->tied.push_back(partner);
            } else {
                // Must come before `takeHold`, which reads the transforms of both rigid bodies.
                body->measure();
            }
        }
        if (!link.constraint) takeHold(link);
        active_.push_back(link.constraint.get());
    }
    return active_;
}

void JointSet::takeHold(Link& link) {
    const Joint& joint = *link.joint;
    const Object& object = joint.object();
    // Bullet twists about the x axis of the joint's frame.
    const Quat rotation = math::fromToRotation(math::kRight, object.directionToWorld(joint.axis));
    const btTransform frame = toBullet(object.pointToWorld(joint.anchor), rotation);
    btRigidBody& own = link.own->rigid;
    btRigidBody& other = link.other->rigid;
    // The same world frame is expressed in each body's space, so the joint starts without swing or
    // twist.
    link.constraint = std::make_unique<btConeTwistConstraint>(own, other, own.getWorldTransform().inverseTimes(frame),
                                                              other.getWorldTransform().inverseTimes(frame));
    const float swing = joint.swingLimit * math::kDegToRad;
    link.constraint->setLimit(swing, swing, joint.twistLimit * math::kDegToRad);
}

}  // namespace physics
