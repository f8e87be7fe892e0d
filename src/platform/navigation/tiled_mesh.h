#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>

#include "platform/navigation/tile_baker.h"

namespace nav {

/// A point on the mesh.
struct Place {
    dtPolyRef polygon = 0;
    Vec3 point{};
};

/// The walkable ground of one area. A tile is baked when something first needs it.
class TiledMesh {
public:
    TiledMesh(const Bounds& area, Geometry geometry);

    /// The walkable place nearest to `point`, if there is one within `reach`.
    std::optional<Place> nearest(Vec3 point, float reach, std::span<const dtPolyRef> excluded = {});
    /// The height of the floor at `point`, which is on the mesh and about that high.
    float floorAt(Vec3 point) const;

    /// Whether the tile lies in the area and has not been baked yet.
    bool isMissing(int tileX, int tileZ) const;
    void bake(int tileX, int tileZ);
    int bakedTiles() const { return bakedTiles_; }

    const Bounds& area() const { return area_; }
    const dtNavMesh& detour() const { return mesh_; }
    dtNavMeshQuery& query() { return query_; }
    const dtQueryFilter& filter() const { return filter_; }

private:
    /// What is known of one square of the mesh.
    struct Tile {
        bool baked = false;
        Floors floors;
    };

    bool contains(int tileX, int tileZ) const;
    void findNearerInTile(int tileX, int tileZ, Vec3 point, std::span<const dtPolyRef> excluded, Place& best,
                          float& bestDistance);

    Bounds area_;
    Geometry geometry_;
    int columns_;
    int rows_;
    std::vector<Tile> tiles_;
    int bakedTiles_ = 0;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
};

}  // namespace nav
