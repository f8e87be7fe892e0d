#include "platform/navigation/crowd.h"

#include <algorithm>

#include "platform/navigation/agent.h"
#include "platform/navigation/route_follower.h"
#include "platform/navigation/surface.h"

namespace nav {

SYSTEM(Crowd);

namespace {

constexpr int kWorkPerFrame = 3;  ///< Searches and baked tiles, all agents together.
constexpr float kSameFloor = 1.5f;
constexpr float kLookAhead = 1.2f;  ///< The gap at which a walker begins to step aside.
constexpr float kUnstickRate = 6;   ///< Metres a second for each metre of overlap.

}  // namespace

void Crowd::remove(Surface& surface) {
    std::erase(surfaces_, &surface);
    for (Agent* agent : agents_) {
        if (agent->follower_ && &agent->follower_->mesh() == &surface.mesh()) agent->follower_.reset();
    }
}

std::optional<Crowd::Seat> Crowd::findSeat(Vec3 point, float reach) const {
    std::optional<Seat> best;
    if (!std::isfinite(point.x + point.y + point.z)) return best;
    for (Surface* surface : surfaces_) {
        if (const std::optional<Place> place = surface->mesh().nearest(point, reach)) {
            best = Seat{surface, *place};
            reach = math::distance(place->point, point);
        }
    }
    return best;
}

void Crowd::run(Phase phase) {
    if (phase == Phase::Motion && timing::delta() > 0) move(timing::delta());
    if (phase != Phase::Effects) return;
    // Undoes this frame's root motion, but leaves a teleport for the next seating.
    for (Agent* agent : agents_) {
        if (agent->isAtSeat()) agent->placeObject();
    }
}

void Crowd::move(float seconds) {
    bodies_.clear();
    for (Agent* agent : agents_) {
        if (agent->seat()) bodies_.push_back({agent->position_, agent->radius, agent, {}});
    }
    if (bodies_.empty()) return;
    for (const Obstacle* obstacle : obstacles_) {
        bodies_.push_back({obstacle->object().position(), obstacle->radius, nullptr, {}});
    }
    findPushes();

    // Whoever used up the work goes to the back of the queue.
    int workLeft = kWorkPerFrame;
    const std::size_t first = firstServed_;
    for (std::size_t turn = 0; turn < bodies_.size(); ++turn) {
        const std::size_t index = (first + turn) % bodies_.size();
        if (workLeft > 0) firstServed_ = index + 1;
        if (const Body& body = bodies_[index]; body.agent) body.agent->advance(body.push, seconds, workLeft);
    }
}

/// Sweeps along x, so that only neighbours are compared.
void Crowd::findPushes() {
    std::ranges::stable_sort(bodies_, {}, [](const Body& body) { return body.position.x - body.radius; });
    for (auto body = bodies_.begin(); body != bodies_.end(); ++body) {
        const float edge = body->position.x + body->radius + kLookAhead;
        for (auto other = body + 1; other != bodies_.end() && other->position.x - other->radius < edge; ++other) {
            const Vec3 apart = other->position - body->position;
            if (std::abs(apart.z) > body->radius + other->radius + kLookAhead || std::abs(apart.y) > kSameFloor)
                continue;
            giveWay(*body, *other);
            giveWay(*other, *body);
        }
    }
}

void Crowd::giveWay(Body& body, const Body& other) {
    if (!body.agent) return;
    const Vec3 toOther = math::flat(other.position - body.position);
    const float room = body.radius + other.radius;
    const float gap = math::length(toOther) - room;
    const Vec3 towards =
        toOther == math::kZero ? math::kRight * (&body < &other ? 1.0f : -1.0f) : glm::normalize(toOther);
    const Vec3 velocity = body.agent->velocity_;
    const float closing = math::dot(velocity, towards);
    if (gap < 0) body.push += towards * (gap * kUnstickRate - std::max(closing, 0.0f));

    // Steps aside from what stands in its way; dead ahead, both keep right and so pass each other.
    const Vec3 right = math::normalized(Vec3{velocity.z, 0, -velocity.x});
    const float offLine = math::dot(toOther, right);
    if (closing <= 0 || gap >= kLookAhead || std::abs(offLine) >= room) return;
    body.push += right * (math::sign(-offLine) * closing * math::clamp01(1 - gap / kLookAhead));
}

}  // namespace nav
