/*
 * Moves a point to the best road node in a band round the hero. Each node gets a tuple of faults,
 * made from a sphere sweep, the camera's frustum and the distance, and the least tuple wins.
 */
#include "openworld/people/police_post.h"

#include <optional>
#include <tuple>

#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"

namespace {

constexpr float kCarReach = 3;  ///< From a car's middle to beyond its corners.
constexpr float kRunRadius = 1.5f;
constexpr float kRunLift = 1.1f;  ///< Takes the swept sphere over the kerbs.

}  // namespace

COMPONENT(PolicePost, Component) { FIELDS(view, nodes, obstacles, nearest, farthest); }

void PolicePost::moveNear(Vec3 hero, float stoppingDistance) {
    const render::Frustum sight = view->frustum();
    // The hero is brought to the point's height, so that distances and the sweep are level.
    hero.y = object().position().y;
    std::optional<std::tuple<bool, bool, float>> leastFaults;
    for (const Ref<physics::Collider>& node : physics::overlapSphere(hero, farthest, nodes)) {
        const Vec3 start = math::flat(node->object().position()) + math::kUp * hero.y;
        const float distance = math::distance(start, hero);
        if (distance < nearest) continue;
        const bool seen = sight.touches(Bounds{start - Vec3(kCarReach), start + Vec3(kCarReach)});
        // Out of sight the nearest is best, in sight the farthest.
        const std::tuple faults{!isRunClear(start, hero, stoppingDistance), seen, seen ? -distance : distance};
        // Tuples compare from left to right: a clear run outweighs being hidden, and that
        // outweighs distance. Among clear nodes in sight at 50 and 80, -80 is less than -50, so
        // the farther wins.
        if (leastFaults && faults >= *leastFaults) continue;
        leastFaults = faults;
        object().setPosition(start);
    }
}

bool PolicePost::isRunClear(Vec3 start, Vec3 hero, float stoppingDistance) const {
    // The car's reach is added for its front: 50 away with a stop at 10 sweeps 43.
    const float length = math::distance(start, hero) - stoppingDistance + kCarReach;
    const physics::Filter solid{obstacles, physics::Triggers::Skip};
    return physics::sphereCastAll(start + math::kUp * kRunLift, kRunRadius, hero - start, length, solid).empty();
}
