/*
 * Draws the way to the story's beacon along a square grid of streets. Each frame in which a
 * mission has a visible beacon, the route from `From` is searched afresh and handed to the line;
 * otherwise the line is off. The crossings are the nodes of a graph, and `adjacent` and `reaches`
 * decide which of them are joined to each other and to the two ends.
 */
#include "openworld/missions/road_route.h"

#include <algorithm>
#include <limits>

#include "openworld/missions/story.h"
#include "platform/render/line.h"

COMPONENT(RoadRoute, Component) { FIELDS(From, Junctions, Pitch, StreetHalfWidth, Height, Way); }

namespace {

constexpr float kAligned = 1;          // Metres within which two crossings lie on one street.
constexpr float kStraightAcross = 25;  // Metres within which the way to a beacon is a straight line.

float flatDistance(Vec3 first, Vec3 second) { return math::length(Vec2(first.x - second.x, first.z - second.z)); }

}  // namespace

void RoadRoute::onFrame() {
    const Ref<Code_Mission_Wise> story = Code_Mission_Wise::cmw_Inst;
    const bool leads = From && story && story->_Mission && story->Hud && story->Hud->active();
    Way->setEnabled(leads);
    if (!leads) return;
    List<Vec3> points;
    // The search ignores height, and the corners are all drawn at `Height`, so the line stays
    // level.
    for (Vec3 corner : corners(From->position(), story->Hud->position()))
        points.push_back({corner.x, Height, corner.z});
    Way->points = std::move(points);
}

// True only for neighbours along one street. With a pitch of 100, (0, 0) is adjacent to (100, 0),
// but not to (200, 0) or, diagonally, to (100, 100).
bool RoadRoute::adjacent(Vec3 first, Vec3 second) const {
    const float dx = std::abs(first.x - second.x), dz = std::abs(first.z - second.z);
    return (std::abs(dx - Pitch) < kAligned && dz < kAligned) || (std::abs(dz - Pitch) < kAligned && dx < kAligned);
}

bool RoadRoute::reaches(Vec3 point, Vec3 junction) const {
    const float dx = std::abs(point.x - junction.x), dz = std::abs(point.z - junction.z);
    // With a pitch of 100 and a half width of 10, a point at (40, 5) reaches the crossings at (0,
    // 0) and (100, 0), the two ends of its stretch of street.
    const bool onStreet = (dx < StreetHalfWidth && dz <= Pitch) || (dz < StreetHalfWidth && dx <= Pitch);
    if (onStreet) return true;
    // Off the streets, in a block, it reaches the four crossings at the block's corners.
    const bool inBlock = dx <= Pitch && dz <= Pitch;
    const bool pointOnAnyStreet = std::ranges::any_of(Junctions, [&](Vec3 each) {
        return (std::abs(point.x - each.x) < StreetHalfWidth || std::abs(point.z - each.z) < StreetHalfWidth);
    });
    // A point on a street is refused here, so its route follows the street and does not cut across
    // a block.
    return inBlock && !pointOnAnyStreet;
}

// Dijkstra over the crossings, with the start last but one and the goal last.
std::vector<Vec3> RoadRoute::corners(Vec3 start, Vec3 goal) const {
    if (flatDistance(start, goal) < kStraightAcross) return {start, goal};
    std::vector<Vec3> nodes(Junctions.begin(), Junctions.end());
    const std::size_t first = nodes.size(), last = first + 1;
    nodes.push_back(start);
    nodes.push_back(goal);
    const auto linked = [&](std::size_t a, std::size_t b) {
        // Puts the crossing first, since the two ends have the highest indices. The start and the
        // goal are never linked directly, so a found route passes at least one crossing.
        if (a > b) std::swap(a, b);
        if (b < first) return adjacent(nodes[a], nodes[b]);
        if (a < first) return reaches(nodes[b], nodes[a]);
        return false;
    };

    std::vector<float> cost(nodes.size(), std::numeric_limits<float>::infinity());
    // `nodes.size()` is no valid index and stands for "none", here and in `best`.
    std::vector<std::size_t> previous(nodes.size(), nodes.size());
    std::vector<bool> done(nodes.size(), false);
    cost[first] = 0;
    for (std::size_t round = 0; round < nodes.size(); ++round) {
        std::size_t best = nodes.size();
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            if (!done[index] && (best == nodes.size() || cost[index] < cost[best])) best = index;
        }
        // Ends when the goal is the nearest open node, as its cost is then final, or when no
        // remaining node can be reached.
        if (best == nodes.size() || cost[best] == std::numeric_limits<float>::infinity() || best == last) break;
        done[best] = true;
        for (std::size_t other = 0; other < nodes.size(); ++other) {
            if (done[other] || !linked(best, other)) continue;
            const float through = cost[best] + flatDistance(nodes[best], nodes[other]);
            if (through < cost[other]) {
                cost[other] = through;
                previous[other] = best;
            }
        }
    }
    // The goal was never reached, for example because an end lies outside the grid, so a straight
    // line is given instead.
    if (previous[last] == nodes.size()) return {start, goal};
    std::vector<Vec3> way;
    // Walks back from the goal. The start never gets a predecessor, which ends the loop after it
    // has been added; the reversal then puts it first.
    for (std::size_t at = last; at != nodes.size(); at = previous[at]) way.push_back(nodes[at]);
    std::ranges::reverse(way);
    return way;
}
