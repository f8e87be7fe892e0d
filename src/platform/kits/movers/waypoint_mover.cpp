/*
 * Covers a leg by giving its goal to a navigation agent and watching for arrival, or, without an
 * agent, by moving and turning the object itself. The agent is looked up again for each leg.
 */
#include "platform/kits/movers/waypoint_mover.h"

#include "platform/navigation/agent.h"

COMPONENT(kits::WaypointMover, kits::PathMover) { FIELDS(turnSpeed); }

namespace kits {

void WaypointMover::beginLeg(int to) {
    goal_ = worldPoint(to);
    lastLeg_ = to == points.count() - 1 && loopMode == LoopMode::None;
    agent_ = sibling<nav::Agent>();
    if (!agent_) return;
    agent_->clearDestination();
    agent_->setDestination(goal_);
}

bool WaypointMover::travel(float& seconds) {
    if (agent_) {
        // The agent moves by itself, so no time is passed on to a further leg in this frame.
        seconds = 0;
        if (!agent_->enabled() || agent_->pathPending()) return false;
        // A point on the way counts as reached before the agent would brake for it.
        const float brakingDistance = lastLeg_ ? 0 : agent_->speed * agent_->speed / agent_->acceleration;
        // At 4 m/s and 8 m/s^2 a point on the way counts from 2 m off.
        return agent_->hasArrived() || agent_->remainingDistance() <= brakingDistance;
    }
    if (speed <= 0) return false;
    const Vec3 way = goal_ - object().position();
    const Quat facing = way == math::kZero ? object().rotation() : math::lookRotation(way);
    object().setPose(math::moveTowards(object().position(), goal_, speed * seconds),
                     math::rotateTowards(object().rotation(), facing, turnSpeed * seconds));
    seconds -= math::length(way) / speed;
    return seconds >= 0;
}

void WaypointMover::onMovingChanged() {
    if (agent_) agent_->stopped = !isMoving();
}

}  // namespace kits
