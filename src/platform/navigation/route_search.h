#pragma once

#include "platform/navigation/tiled_mesh.h"

namespace nav {

/// The polygons to cross on the way to a goal.
struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end{};
    /// It stops short only because the ground beyond is not baked yet: search again on coming near its end.
    bool goesOn = false;
};

/// The place to make for in order to come near `point`. It is beside, not on, a small island that cannot be reached,
/// round which a walker would otherwise explore far and wide.
std::optional<Place> findGoal(TiledMesh& mesh, const Place& start, Vec3 point);

/// Finds the way from `start` to `goal`, or to the nearest place to an unreachable goal.
///
/// Ground that is not baked is taken to be open. When the best way leads onto it close to the start, it is baked,
/// for as long as `bakesLeft` lasts; otherwise the route ends there. So only tiles that someone is about to walk on
/// are ever baked.
Route findRoute(TiledMesh& mesh, const Place& start, const Place& goal, int& bakesLeft);

}  // namespace nav
