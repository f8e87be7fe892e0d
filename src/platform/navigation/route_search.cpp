#include "platform/navigation/route_search.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_map>

namespace nav {
namespace {

constexpr float kBakeAhead = 16;  ///< Metres of route that are baked in front of a walker.
constexpr float kGreed = 1.2f;    ///< Weight of the distance still to go: a far smaller search for a near-best way.
constexpr float kLongestDetour = 120;  ///< A goal that needs this many metres more than twice the beeline is given up.
constexpr float kGoalReach = 60;       ///< How far from the mesh a goal may lie: a flying hero is still chased.
constexpr float kIslandCheckRange = 40;
constexpr std::size_t kMostNodes = 1500;

/// The point of the edge a-b that lies most nearly on the line from `from` to `goal`.
Vec3 crossing(Vec3 a, Vec3 b, Vec3 from, Vec3 goal) {
    const Vec3 edge = b - a;
    const Vec3 across{edge.z, 0, -edge.x};
    const float before = std::abs(math::dot(from - a, across));
    const float after = std::abs(math::dot(goal - a, across));
    const Vec3 aim = math::lerp(from, goal, before + after > 0 ? before / (before + after) : 0);
    const float lengthSquared = edge.x * edge.x + edge.z * edge.z;
    return math::lerp(a, b, lengthSquared > 0 ? ((aim.x - a.x) * edge.x + (aim.z - a.z) * edge.z) / lengthSquared : 0);
}

/// The tile on the other side of a polygon's edge; its own for an inner edge or a wall.
std::pair<int, int> tileBeyond(const dtMeshTile& tile, const dtPoly& polygon, int edge) {
    const int side = polygon.neis[edge] & DT_EXT_LINK ? polygon.neis[edge] & 0xf : -1;  // 0, 2, 4, 6: +x, +z, -x, -z.
    return {tile.header->x + (side == 0) - (side == 4), tile.header->y + (side == 2) - (side == 6)};
}

/// The polygons of the small patch round `place`, such as a low roof, when no way leads off it; otherwise none.
std::vector<dtPolyRef> islandAround(TiledMesh& mesh, dtPolyRef place) {
    std::vector<dtPolyRef> island{place};
    std::vector<dtPolyRef> open{place};
    const dtMeshHeader* home = nullptr;
    while (!open.empty()) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.detour().getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
        open.pop_back();
        if (!home) home = tile->header;
        for (int edge = 0; edge < polygon->vertCount; ++edge) {
            const auto [tileX, tileZ] = tileBeyond(*tile, *polygon, edge);
            if (std::abs(tileX - home->x) > 1 || std::abs(tileZ - home->y) > 1) return {};
            mesh.bake(tileX, tileZ);
        }
        for (unsigned i = polygon->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
            const dtPolyRef neighbour = tile->links[i].ref;
            if (std::ranges::find(island, neighbour) != island.end()) continue;
            island.push_back(neighbour);
            open.push_back(neighbour);
        }
    }
    return island;
}

/// One A* pass over the polygons baked so far.
class Search {
public:
    /// A polygon as it was entered or, with no polygon, an edge that leads onto a tile that is not baked.
    struct Node {
        Place place;
        int parent = -1;
        float cost = 0;
        int tileX = 0;
        int tileZ = 0;
    };

    Search(TiledMesh& mesh, const Place& start, const Place& goal) : mesh_(mesh), goal_(goal) { add({start}); }

    /// The goal, the most promising way onto unbaked ground, or failing both the place nearest to the goal.
    Node run() {
        const float limit = 2 * math::distance(nodes_[0].place.point, goal_.point) + kLongestDetour;
        while (!open_.empty() && open_.top().first < limit && nodes_.size() < kMostNodes) {
            const int index = open_.top().second;
            open_.pop();
            const Node& node = nodes_[index];
            if (!node.place.polygon) return node;
            if (node.place.polygon == goal_.polygon) return {goal_, index};
            if (cheapest_[node.place.polygon] == index) expand(index);
        }
        return nearestMiss();
    }

    Route routeTo(const Node& end) const {
        Route route{{}, end.place.point, !end.place.polygon};
        for (int i = end.parent; i >= 0; i = nodes_[i].parent) route.polygons.push_back(nodes_[i].place.polygon);
        std::ranges::reverse(route.polygons);
        return route;
    }

private:
    using Rated = std::pair<float, int>;

    void add(Node node) {
        if (node.parent >= 0) {
            const Node& parent = nodes_[node.parent];
            node.cost = parent.cost + math::distance(parent.place.point, node.place.point);
        }
        const int index = int(nodes_.size());
        if (node.place.polygon) {
            const auto [known, isNew] = cheapest_.try_emplace(node.place.polygon, index);
            if (!isNew && nodes_[known->second].cost <= node.cost + kCellSize) return;
            known->second = index;
        }
        open_.emplace(node.cost + kGreed * math::distance(node.place.point, goal_.point), index);
        nodes_.push_back(node);
    }

    void expand(int index) {
        const Place here = nodes_[index].place;
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh_.detour().getTileAndPolyByRefUnsafe(here.polygon, &tile, &polygon);
        const auto corner = [&](int i) {
            const float* point = &tile->verts[polygon->verts[i % polygon->vertCount] * 3];
            return Vec3{point[0], point[1], point[2]};
        };
        for (unsigned i = polygon->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
            const dtLink& link = tile->links[i];
            const Vec3 a = corner(link.edge);
            const Vec3 b = corner(link.edge + 1);
            // A link to another tile may cover only a part of its edge, given in 255ths.
            const bool partial = link.side != 0xff;
            const Vec3 first = partial ? math::lerp(a, b, link.bmin / 255.0f) : a;
            const Vec3 last = partial ? math::lerp(a, b, link.bmax / 255.0f) : b;
            add({{link.ref, crossing(first, last, here.point, goal_.point)}, index});
        }
        for (int edge = 0; edge < polygon->vertCount; ++edge) {
            const auto [tileX, tileZ] = tileBeyond(*tile, *polygon, edge);
            if (!mesh_.isMissing(tileX, tileZ)) continue;
            add({{0, crossing(corner(edge), corner(edge + 1), here.point, goal_.point)}, index, 0, tileX, tileZ});
        }
    }

    Node nearestMiss() {
        Node best{nodes_[0].place, 0};
        for (int i = 0; i < int(nodes_.size()); ++i) {
            Place place = nodes_[i].place;
            if (!place.polygon) continue;
            mesh_.query().closestPointOnPolyBoundary(place.polygon, &goal_.point.x, &place.point.x);
            if (math::distance(place.point, goal_.point) < math::distance(best.place.point, goal_.point))
                best = {place, i};
        }
        return best;
    }

    TiledMesh& mesh_;
    Place goal_;
    std::vector<Node> nodes_;
    std::unordered_map<dtPolyRef, int> cheapest_;
    std::priority_queue<Rated, std::vector<Rated>, std::greater<>> open_;
};

}  // namespace

std::optional<Place> findGoal(TiledMesh& mesh, const Place& start, Vec3 point) {
    std::optional<Place> goal = mesh.nearest(point, kGoalReach);
    if (!goal || math::distance(start.point, goal->point) > kIslandCheckRange) return goal;
    const std::vector<dtPolyRef> island = islandAround(mesh, goal->polygon);
    if (island.empty() || std::ranges::find(island, start.polygon) != island.end()) return goal;
    return mesh.nearest(point, kGoalReach, island);
}

Route findRoute(TiledMesh& mesh, const Place& start, const Place& goal, int& bakesLeft) {
    while (true) {
        Search search(mesh, start, goal);
        const Search::Node end = search.run();
        if (end.place.polygon || end.cost > kBakeAhead || bakesLeft <= 0) return search.routeTo(end);
        mesh.bake(end.tileX, end.tileZ);
        --bakesLeft;
    }
}

}  // namespace nav
