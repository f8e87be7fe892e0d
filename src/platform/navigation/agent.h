#pragma once

#include <memory>
#include <optional>

#include "platform/core/component.h"

namespace nav {

class RouteFollower;

/// Walks its object over a `Surface` to a destination, round walls, obstacles and other agents. It owns the object's
/// position, over root motion and physics; an object that is shown, or moved far at once, is seated on the ground anew.
class Agent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 12;
    float turnSpeed = 360;  ///< Degrees a second.
    float stoppingDistance = 0;
    float radius = 0.4f;      ///< The room it keeps from other agents and from obstacles.
    bool turnsObject = true;  ///< False leaves the rotation to another component.
    bool stopped = false;     ///< Stands still, and keeps its destination.

    /// May be called every frame. A destination off the ground means the nearest place to it; one that is far off,
    /// or not finite, is ignored. Disabling the agent forgets it.
    void setDestination(Vec3 point);
    void clearDestination();
    /// It has a destination whose way has not been searched yet; that takes a frame or a few.
    bool pathPending() const;
    /// Metres along the way; 0 without one.
    float remainingDistance() const;
    /// Whether it stands within its stopping distance of the way's end.
    bool hasArrived() const;
    /// Where it wants to go, and how fast; zero on arrival.
    Vec3 desiredVelocity() const { return desired_; }
    Vec3 velocity() const { return velocity_; }

private:
    friend class Crowd;

    void onEnable() override;
    void onDisable() override;

    /// It is on a mesh, and nobody has moved the object away.
    bool isAtSeat() const;
    /// Makes sure that it stands on a mesh; false when there is none near it.
    bool seat();
    /// `push` is the velocity by which it gives way to others.
    void advance(Vec3 push, float seconds, int& workLeft);
    Vec3 steer() const;
    void placeObject();

    std::shared_ptr<RouteFollower> follower_;
    std::optional<Vec3> waitingDestination_;  ///< Given before it was seated.
    Vec3 position_;                           ///< The follower's, with steps in height smoothed.
    Vec3 desired_;
    Vec3 velocity_;
    int stepsToSeat_ = 0;
    DESCRIBED(Agent);
};

/// Something that agents walk round although it may move, such as the hero.
class Obstacle : public Component {
public:
    float radius = 0.5f;

private:
    void onEnable() override;
    void onDisable() override;
    DESCRIBED(Obstacle);
};

}  // namespace nav
