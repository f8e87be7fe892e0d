/*
 * Keeps a route over a tiled mesh in a Detour path corridor and follows it corner by corner. Each
 * step, plan decides whether to search, drag the route's end after a moving goal or just look
 * ahead; slide then moves the position and the corridor's start together. Searches draw on a work
 * budget shared through `workLeft`, so a route may come some steps after its goal. The distance
 * left is kept in parts: to the next corner, from there to the route's end, and an estimate beyond
 * a partial route.
 */
#include "platform/navigation/route_follower.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nav {
namespace {

constexpr int kMostPolygons = 256;
constexpr int kMostCorners = 16;
constexpr int kStepsBetweenLooks = 12;
constexpr int kStepsBetweenSearches = 30;  ///< While chasing a goal that keeps moving.
constexpr float kSameGoal = 0.05f;
constexpr float kGoalDrift = 4;  ///< A goal that moved farther than this is a new goal.
constexpr float kCornerReach = 0.25f;
constexpr float kExtendWithin = 6;  ///< Metres from the end of a route that goes on at which the next part is sought.
constexpr float kShortcutRange = 25;

// Distance over the ground; differences in height are left out.
float across(Vec3 a, Vec3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z)); }
Vec3 toVec(const float* point) { return {point[0], point[1], point[2]}; }

}  // namespace

// Keeps a reference to the mesh, which must outlive the follower.
RouteFollower::RouteFollower(TiledMesh& mesh, const Place& start)
    : mesh_(mesh), position_(start.point), corner_(start.point) {
    corridor_.init(kMostPolygons + 1);
    corridor_.reset(start.polygon, &start.point.x);
}

void RouteFollower::setGoal(Vec3 goal) {
    if (goal_ && math::distance(goal, *goal_) > kGoalDrift) hasRoute_ = false;
    // At the end of a route, or without one, a changed goal needs a new search at once. The same
    // goal given again keeps the route, so a place that can only be approached is not searched for
    // every frame.
    if (!goal_ || remainingDistance() < kCornerReach)
        hasRoute_ = hasRoute_ && math::distance(goal, routeGoal_) < kSameGoal;
    goal_ = goal;
}

void RouteFollower::clearGoal() {
    goal_.reset();
    hasRoute_ = false;
}

float RouteFollower::remainingDistance() const {
    return hasRoute_ ? across(position_, corner_) + beyondCorner_ + beyondRoute_ : 0;
}

void RouteFollower::plan(int& workLeft) {
    if (!goal_) return;
    --stepsToSearch_;
    const float toCorner = across(position_, corner_);
    const bool turning = toCorner < kCornerReach && beyondCorner_ > 0;
    // Corners are looked up only every few steps, but reaching one that has more way behind it
    // cannot wait.
    if (hasRoute_ && --stepsToLook_ > 0 && !turning) return;

    const bool runningOut = goesOn_ && toCorner + beyondCorner_ < kExtendWithin;
    // The order matters: followMovedGoal changes the corridor, and runs only when a route exists
    // and its end is not yet near.
    const bool wanted = !hasRoute_ || runningOut || (!followMovedGoal() && stepsToSearch_ <= 0);
    if (wanted && workLeft > 0) search(workLeft);
    if (hasRoute_) lookAhead();
    // A search sets stepsToSearch_ to its full count, so a lower value here means that the budget
    // was spent; the next step then tries again.
    stepsToLook_ = wanted && stepsToSearch_ < kStepsBetweenSearches ? 1 : kStepsBetweenLooks;
}

/// Drags the route's end after the goal. False when that is not enough to reach it.
bool RouteFollower::followMovedGoal() {
    const float moved = across(*goal_, routeGoal_);
    if (moved < kSameGoal) return true;
    // The end of a partial route is not the goal, so dragging it would not help; small drift is
    // accepted until the next part is sought.
    if (goesOn_) return moved < kGoalDrift;
    corridor_.moveTargetPosition(&goal_->x, &mesh_.query(), &mesh_.filter());
    // Dragging moves along the mesh and can get stuck at a wall, which shows as an end that stays
    // away from the goal.
    if (across(toVec(corridor_.getTarget()), *goal_) > kCornerReach) return false;
    routeGoal_ = *goal_;
    return true;
}

void RouteFollower::search(int& workLeft) {
    const int bakedBefore = mesh_.bakedTiles();
    const Place start{corridor_.getFirstPoly(), position_};
    const std::optional<Place> goal = findGoal(mesh_, start, *goal_);
    // One unit for the search and one for each tile baked by findGoal: with two tiles baked, a
    // budget of 3 is used up.
    workLeft -= 1 + mesh_.bakedTiles() - bakedBefore;
    stepsToSearch_ = kStepsBetweenSearches;
    if (!goal) return clearGoal();

    Route route = findRoute(mesh_, start, *goal, workLeft);
    // A route too long for the corridor is cut to its first part, ending at the point of the last
    // kept polygon nearest to the goal.
    if (route.polygons.size() > kMostPolygons) {
        route.polygons.resize(kMostPolygons);
        mesh_.query().closestPointOnPolyBoundary(route.polygons.back(), &goal->point.x, &route.end.x);
        route.goesOn = true;
    }
    corridor_.setCorridor(&route.end.x, route.polygons.data(), int(route.polygons.size()));
    // Stores the goal as it was asked for, not the place found, because later comparisons use the
    // caller's point.
    routeGoal_ = *goal_;
    hasRoute_ = true;
    goesOn_ = route.goesOn;
    beyondRoute_ = goesOn_ ? across(route.end, goal->point) : 0;
}

void RouteFollower::lookAhead() {
    std::array<Vec3, kMostCorners> corners;
    std::array<unsigned char, kMostCorners> flags{};
    std::array<dtPolyRef, kMostCorners> polygons{};
    const int count = corridor_.findCorners(&corners[0].x, flags.data(), polygons.data(), kMostCorners, &mesh_.query(),
                                            &mesh_.filter());
    beyondCorner_ = 0;
    corner_ = position_;
    if (count == 0) return;
    int next = 0;
    // Skips a corner already reached, but only when the way to the next one is open; otherwise the
    // walker would press against the wall it has to round.
    while (next + 1 < count && across(position_, corners[next]) < kCornerReach && canStepTowards(corners[next + 1]))
        ++next;
    corner_ = corners[next];
    for (int i = next + 1; i < count; ++i) beyondCorner_ += across(corners[i - 1], corners[i]);
    // Adds nothing when the last corner is the target, and a straight estimate when more corners
    // exist than fit the array.
    beyondCorner_ += across(corners[count - 1], toVec(corridor_.getTarget()));
    // Irons out the kinks that tile corners leave in a way across open ground.
    if (next + 1 < count) {
        corridor_.optimizePathVisibility(&corners[next + 1].x, kShortcutRange, &mesh_.query(), &mesh_.filter());
    }
}

bool RouteFollower::canStepTowards(Vec3 point) const {
    const Vec3 probe = math::moveTowards(position_, point, 2 * kCornerReach);
    dtRaycastHit hit{};
    mesh_.query().raycast(corridor_.getFirstPoly(), &position_.x, &probe.x, &mesh_.filter(), 0, &hit);
    // Detour reports a fraction up to 1 for a wall that was hit and a huge value when the ray
    // arrives freely. The probe is at most 0.5 metres long.
    return hit.t > 1;
}

void RouteFollower::slide(Vec3 offset) {
    const Vec3 wanted = position_ + offset;
    corridor_.movePosition(&wanted.x, &mesh_.query(), &mesh_.filter());
    // The corridor may have stopped at a wall or slid along it, so its position counts, not the
    // wanted one. Height comes from floorAt, which is given the new x and z with the previous
    // height.
    const float* reached = corridor_.getPos();
    position_ = {reached[0], position_.y, reached[2]};
    position_.y = mesh_.floorAt(position_);
}

}  // namespace nav
