#pragma once

#include <optional>
#include <vector>

#include "platform/core/system.h"
#include "platform/navigation/tiled_mesh.h"

namespace nav {

class Agent;
class Obstacle;
class Surface;

/// Knows the running surfaces, agents and obstacles, and moves the agents once a frame.
class Crowd : public System {
public:
    /// A place together with the surface it lies on.
    struct Seat {
        Surface* surface;
        Place place;
    };

    void add(Surface& surface) { surfaces_.push_back(&surface); }
    void add(Agent& agent) { agents_.push_back(&agent); }
    void add(Obstacle& obstacle) { obstacles_.push_back(&obstacle); }
    void remove(Surface& surface);
    void remove(Agent& agent) { std::erase(agents_, &agent); }
    void remove(Obstacle& obstacle) { std::erase(obstacles_, &obstacle); }

    const std::vector<Surface*>& surfaces() const { return surfaces_; }
    std::optional<Seat> findSeat(Vec3 point, float reach) const;

    void run(Phase phase) override;

private:
    /// An agent or an obstacle, as its neighbours see it.
    struct Body {
        Vec3 position;
        float radius;
        Agent* agent;
        Vec3 push;
    };

    void move(float seconds);
    void findPushes();
    static void giveWay(Body& body, const Body& other);

    std::vector<Surface*> surfaces_;
    std::vector<Agent*> agents_;
    std::vector<Obstacle*> obstacles_;
    std::vector<Body> bodies_;
    std::size_t firstServed_ = 0;
};

}  // namespace nav
