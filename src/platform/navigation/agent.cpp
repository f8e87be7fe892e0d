/*
 * Moves an object over walkable ground by means of a RouteFollower, which exists only while the
 * agent is seated on a mesh. The agent has no update of its own: Crowd calls seat, then advance
 * for each seated agent, and later placeObject to undo movement by others. A destination given
 * before seating waits in waitingDestination_ until seat hands it to the new follower. Obstacles
 * only register themselves with Crowd.
 */
#include "platform/navigation/agent.h"

#include "platform/navigation/crowd.h"
#include "platform/navigation/route_follower.h"
#include "platform/navigation/surface.h"

COMPONENT(nav::Agent, Component) {
    FIELDS(speed, acceleration, turnSpeed, stoppingDistance, radius, turnsObject, stopped);
    OPERATIONS(setDestination, clearDestination, remainingDistance, hasArrived);
}

COMPONENT(nav::Obstacle, Component) { FIELDS(radius); }

namespace nav {
namespace {

constexpr float kSeatReach = 12;
constexpr int kStepsBetweenSeatings = 30;
constexpr float kTeleport = 1.5f;  ///< A smaller move by others is root motion or a shove, and is undone.
// Used by both steer and hasArrived, so that an agent which stops for its destination also counts
// as arrived.
constexpr float kArrived = 0.05f;
constexpr float kClimbSpeed = 1;  ///< Added to its speed: how quickly the feet follow a step in the ground.
constexpr float kSlowestTurning = 0.1f;

}  // namespace

void Agent::onEnable() {
    // Lets the first call of seat search at once instead of waiting out an earlier failure.
    stepsToSeat_ = 0;
    systemOf<Crowd>().add(*this);
}

void Agent::onDisable() {
    systemOf<Crowd>().remove(*this);
    clearDestination();
    follower_.reset();
    velocity_ = {};
}

void Agent::setDestination(Vec3 point) {
    // One NaN or infinite coordinate makes the whole sum not finite.
    if (!std::isfinite(point.x + point.y + point.z)) return;
    if (follower_) {
        follower_->setGoal(point);
    } else {
        waitingDestination_ = point;
    }
}

void Agent::clearDestination() {
    waitingDestination_.reset();
    desired_ = {};
    if (follower_) follower_->clearGoal();
}

bool Agent::pathPending() const { return follower_ ? follower_->isPending() : waitingDestination_.has_value(); }

float Agent::remainingDistance() const { return follower_ ? follower_->remainingDistance() : 0; }

bool Agent::hasArrived() const { return !pathPending() && remainingDistance() <= stoppingDistance + kArrived; }

bool Agent::isAtSeat() const {
    return follower_ && math::lengthSquared(object().position() - position_) < kTeleport * kTeleport;
}

bool Agent::seat() {
    if (isAtSeat()) return true;
    if (follower_) {
        // The object was moved away, so the old route is useless, but its goal is kept for the
        // follower made below.
        waitingDestination_ = follower_->goal();
        follower_.reset();
    }
    desired_ = velocity_ = {};
    // After a failed search the next 29 calls return here and the 30th searches again. After a
    // success the counter is used up, so a teleport is seated without delay.
    if (--stepsToSeat_ > 0) return false;
    const std::optional<Crowd::Seat> found = systemOf<Crowd>().findSeat(object().position(), kSeatReach);
    if (!found) {
        logging::warning("{}: no walkable ground near this agent", object().path());
        stepsToSeat_ = kStepsBetweenSeatings;
        return false;
    }
    // The follower keeps a reference to the surface's mesh; Crowd drops it when that surface is
    // removed.
    follower_ = std::make_shared<RouteFollower>(found->surface->mesh(), found->place);
    position_ = found->place.point;
    if (waitingDestination_) follower_->setGoal(*waitingDestination_);
    waitingDestination_.reset();
    return true;
}

Vec3 Agent::steer() const {
    const float way = follower_->remainingDistance() - stoppingDistance;
    if (stopped || way <= kArrived) return {};
    // Half the rate at which it could brake, so that it never overshoots.
    const float pace = std::min(speed, std::sqrt(acceleration * way));
    return math::normalized(math::flat(follower_->corner() - follower_->position())) * pace;
}

void Agent::advance(Vec3 push, float seconds, int& workLeft) {
    // Planning comes first because steer reads the corner and the distance that it updates.
    follower_->plan(workLeft);
    desired_ = steer();
    velocity_ = math::moveTowards(velocity_, desired_, acceleration * seconds);
    // The push moves the feet but is not stored in velocity_, so it neither builds up over frames
    // nor turns the object.
    if (velocity_ + push != math::kZero) follower_->slide((velocity_ + push) * seconds);
    const Vec3 ground = follower_->position();
    // Only height is smoothed; x and z must match the follower's, which stay on the mesh. At speed
    // 3.5 the height changes by at most 4.5 metres a second.
    position_ = {ground.x, math::moveTowards(position_.y, ground.y, (kClimbSpeed + speed) * seconds), ground.z};
    placeObject();
    // Near standstill the direction of the velocity means little, so the object keeps its facing.
    if (turnsObject && math::length(velocity_) > kSlowestTurning) {
        const Quat facing = math::lookRotation(velocity_);
        object().setRotation(math::rotateTowards(object().rotation(), facing, turnSpeed * seconds));
    }
}

void Agent::placeObject() {
    if (object().position() != position_) object().setPosition(position_);
}

void Obstacle::onEnable() { systemOf<Crowd>().add(*this); }

void Obstacle::onDisable() { systemOf<Crowd>().remove(*this); }

}  // namespace nav
