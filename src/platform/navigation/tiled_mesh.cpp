/*
 * Lays a grid of tiles over an area and bakes a tile the first time something asks for it. Each
 * tile keeps its floor heights here, while its polygons go to Detour. nearest searches tiles in
 * growing rings round the point, baking those it enters, and then takes the exact height from
 * floorAt.
 */
#include "platform/navigation/tiled_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace nav {
namespace {

constexpr int kMostTiles = 1 << 14;  ///< With the polygons of a tile, this fills the 22 bits of a Detour reference.
constexpr int kMostPolygonsPerTile = 1 << 8;
constexpr int kQueryNodes = 64;

// Rounds down rather than towards zero, so an offset of -0.1 belongs to tile -1 and not to tile 0.
int tileIndex(float offset) { return int(std::floor(offset / kTileSize)); }

/// How far `offset` lies outside the tile with this index, along one axis.
float gapTo(float offset, int tile) {
    // Zero inside the tile. An offset of 10 is 12.8 - 10 = 2.8 m from tile 1.
    return std::max({float(tile) * kTileSize - offset, offset - float(tile + 1) * kTileSize, 0.0f});
}

}  // namespace

// The added one makes room for the last, partly covered tile: 200 m / 12.8 m is 15.6, so there are
// 16 columns.
TiledMesh::TiledMesh(const Bounds& area, Geometry geometry)
    : area_(area),
      geometry_(std::move(geometry)),
      columns_(tileIndex(area.max.x - area.min.x) + 1),
      rows_(tileIndex(area.max.z - area.min.z) + 1),
      tiles_(std::size_t(columns_) * std::size_t(rows_)) {
    const dtNavMeshParams grid{{area.min.x, area.min.y, area.min.z},
                               kTileSize,
                               kTileSize,
                               std::min(columns_ * rows_, kMostTiles),
                               kMostPolygonsPerTile};
    mesh_.init(&grid);
    query_.init(&mesh_, kQueryNodes);
}

bool TiledMesh::contains(int tileX, int tileZ) const {
    return tileX >= 0 && tileX < columns_ && tileZ >= 0 && tileZ < rows_;
}

bool TiledMesh::isMissing(int tileX, int tileZ) const {
    return contains(tileX, tileZ) && !tiles_[tileX + tileZ * columns_].baked;
}

void TiledMesh::bake(int tileX, int tileZ) {
    if (!isMissing(tileX, tileZ)) return;
    BakedTile baked = bakeTile(geometry_, area_, tileX, tileZ);
    // Recorded even if the tile turns out to have no polygons, or it would be baked again at every
    // request.
    tiles_[tileX + tileZ * columns_] = {true, std::move(baked.floors)};
    ++bakedTiles_;
    if (!baked.data) return;
    // A reference has 8 bits for the polygon's index, so a tile with more than 256 could not be
    // addressed.
    const bool fits = reinterpret_cast<const dtMeshHeader*>(baked.data)->polyCount <= kMostPolygonsPerTile;
    if (!fits || dtStatusFailed(mesh_.addTile(baked.data, baked.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        // Detour owns the data only once addTile has succeeded; until then it has to be freed
        // here.
        dtFree(baked.data);
    }
}

float TiledMesh::floorAt(Vec3 point) const {
    const int column = int((point.x - area_.min.x) / kCellSize);
    const int row = int((point.z - area_.min.z) / kCellSize);
    if (!contains(column / kTileCells, row / kTileCells)) return point.y;
    // Column 70 is cell 6 of tile 2.
    const Tile& tile = tiles_[column / kTileCells + row / kTileCells * columns_];
    return tile.floors.nearest(column % kTileCells, row % kTileCells, point.y);
}

std::optional<Place> TiledMesh::nearest(Vec3 point, float reach, std::span<const dtPolyRef> excluded) {
    // Searching from the area's own edge keeps a point high in the air from baking every tile below it.
    const Vec3 from = glm::clamp(point, area_.min, area_.max);
    if (math::distance(from, point) > reach) return std::nullopt;
    const Vec3 offset = from - area_.min;
    const int homeX = tileIndex(offset.x);
    const int homeZ = tileIndex(offset.z);
    Place best;
    float bestDistance = reach;
    float bestAcross = reach;  // Seen from above; only tiles nearer than this are worth baking.
    // The point may lie anywhere in its home tile, so ring 1 can begin right beside it and ring 3
    // is at least two tiles away.
    for (int ring = 0; ring < std::max(columns_, rows_) && float(ring - 1) * kTileSize < bestAcross; ++ring) {
        for (int z = homeZ - ring; z <= homeZ + ring; ++z) {
            // The first and last rows of a ring are walked in full, the rows between only at their
            // two ends. Ring 0 takes the first case, which avoids a stride of 0.
            const int stride = std::abs(z - homeZ) == ring ? 1 : 2 * ring;
            for (int x = homeX - ring; x <= homeX + ring; x += stride) {
                if (!contains(x, z) || std::hypot(gapTo(offset.x, x), gapTo(offset.z, z)) > bestAcross) continue;
                findNearerInTile(x, z, from, excluded, best, bestDistance);
                // A hit straight below the point makes this 0, and no further ring is begun.
                if (best.polygon) bestAcross = std::hypot(best.point.x - from.x, best.point.z - from.z);
            }
        }
    }
    if (!best.polygon) return std::nullopt;
    // The new height may shift the place, and `from` may differ from `point`, so the reach is
    // checked once more against the point asked for.
    best.point.y = floorAt(best.point);
    return math::distance(best.point, point) <= reach ? std::optional(best) : std::nullopt;
}

void TiledMesh::findNearerInTile(int tileX, int tileZ, Vec3 point, std::span<const dtPolyRef> excluded, Place& best,
                                 float& bestDistance) {
    bake(tileX, tileZ);
    const dtMeshTile* tile = mesh_.getTileAt(tileX, tileZ, 0);
    if (!tile) return;
    const dtPolyRef base = mesh_.getPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount; ++i) {
        // The polygon's index fills the lowest bits of a reference, which are zero in the base.
        Place place{base | dtPolyRef(i)};
        if (std::ranges::find(excluded, place.polygon) != excluded.end()) continue;
        query_.closestPointOnPoly(place.polygon, &point.x, &place.point.x, nullptr);
        const float away = math::distance(place.point, point);
        if (away >= bestDistance) continue;
        best = place;
        bestDistance = away;
    }
}

}  // namespace nav
