#pragma once

#include <DetourPathCorridor.h>

#include "platform/navigation/route_search.h"

namespace nav {

/// A position that stays on the mesh, and the way from it to a goal. Moving is cheap: the way ahead is looked at
/// only a few times a second, and searched again only when it no longer leads to the goal.
class RouteFollower {
public:
    RouteFollower(TiledMesh& mesh, const Place& start);

    void setGoal(Vec3 goal);
    void clearGoal();
    /// Keeps the way up to date. `workLeft` is shared by all followers: a search or a baked tile each takes one.
    void plan(int& workLeft);
    /// Moves by `offset`, sliding along the mesh's edges.
    void slide(Vec3 offset);

    const TiledMesh& mesh() const { return mesh_; }
    const std::optional<Vec3>& goal() const { return goal_; }
    Vec3 position() const { return position_; }
    /// The point to walk straight at.
    Vec3 corner() const { return corner_; }
    float remainingDistance() const;
    /// There is a goal, and no way to it has been searched yet.
    bool isPending() const { return goal_ && !hasRoute_; }

private:
    bool followMovedGoal();
    void search(int& workLeft);
    void lookAhead();
    bool canStepTowards(Vec3 point) const;

    TiledMesh& mesh_;
    dtPathCorridor corridor_;
    Vec3 position_;
    std::optional<Vec3> goal_;
    Vec3 routeGoal_{};  ///< The goal for which the route was made.
    Vec3 corner_;
    float beyondCorner_ = 0;  ///< Metres from the corner to the route's end.
    float beyondRoute_ = 0;   ///< The beeline from there to the goal, while the route goes on.
    bool hasRoute_ = false;
    bool goesOn_ = false;
    int stepsToLook_ = 0;
    int stepsToSearch_ = 0;
};

}  // namespace nav
