#pragma once

#include "platform/kits/movers/path_mover.h"

namespace nav {
class Agent;
}

namespace kits {

/// Goes from point to point. With a `nav::Agent` on its object it walks over the ground, at the agent's speed;
/// without one it goes in straight lines at its own.
class WaypointMover : public PathMover {
public:
    float turnSpeed = 240;  ///< Degrees a second, without an agent.

private:
    void beginLeg(int to) override;
    bool travel(float& seconds) override;
    void onMovingChanged() override;

    Ref<nav::Agent> agent_;
    Vec3 goal_;
    bool lastLeg_ = false;
    DESCRIBED(WaypointMover);
};

}  // namespace kits
