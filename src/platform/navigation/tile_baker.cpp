/*
 * Turns the shapes round one tile into polygons for Detour and a table of floor heights. bakeTile
 * has the Voxeliser write each shape into a Recast heightfield, filters and compacts that field,
 * and reads the floor heights from it. Only then is the same field eroded, split into regions,
 * outlined and packed. The field reaches past the tile by a border on each side, so that erosion
 * and regions at the tile's edge take account of the ground beyond it.
 */
#include "platform/navigation/tile_baker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace nav {
namespace {

constexpr float kCellHeight = 0.05f;

/// The nearest whole number of cells; none for a height below zero.
constexpr int cellsIn(float height) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and std::lround is not constexpr.
    return static_cast<int>(std::max(height, 0.0f) / kCellHeight + 0.5f);
}

constexpr float kWalkerHeight = 1.8f;
constexpr float kFlatEnough = 0.7f;  ///< The least upward part of a walkable face's normal: about 45 degrees.
// 1.8 m / 0.05 m makes 36 levels, and the 0.45 m step makes 9. Rounding keeps a quotient that
// falls just short of a whole number from losing a level.
constexpr int kHeadroomCells = cellsIn(kWalkerHeight);
constexpr int kStepCells = cellsIn(kStepHeight);
constexpr int kRadiusCells = 1;
constexpr int kBorderCells = kRadiusCells + 2;
// 32 + 2 * 3 = 38 cells, so 15.2 m of ground are voxelised for a tile of 12.8 m.
constexpr int kFieldCells = kTileCells + 2 * kBorderCells;
// 60 cells of 0.4 m by 0.4 m are 9.6 square metres.
constexpr int kSmallestIslandCells = 60;  ///< Drops the tops of benches and bins.
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kPolygonCorners = 6;
// Used both as a length in metres, at the edges of boxes, and as slack in comparing unit normals.
constexpr float kTiny = 1e-4f;

/// Turns shapes into the solid columns that Recast works from.
class Voxeliser {
public:
    Voxeliser(rcContext& context, rcHeightfield& field, const Bounds& area)
        : context_(context), field_(field), area_(area) {}

    void addSurface(std::span<const Vec3> triangles) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3* corner = &triangles[i];
            // The absolute value makes the winding of the triangle irrelevant. The lowest corner
            // decides on the height, so a ramp that rises out of the area stays walkable as a
            // whole.
            const bool walkable = std::abs(normalOf(corner).y) >= kFlatEnough &&
                                  std::min({corner[0].y, corner[1].y, corner[2].y}) <= area_.max.y;
            // Faces that are not walkable are drawn too, since they still block the way and take
            // headroom from the floor below.
            rcRasterizeTriangle(&context_, &corner[0].x, &corner[1].x, &corner[2].x, areaOf(walkable), field_, 1);
        }
    }

    /// Cuts each column with the shape's planes. That fills the inside, and is much faster than clipping triangles.
    void addSolid(std::span<const Vec3> triangles) {
        if (triangles.empty()) return;
        Bounds box{triangles[0], triangles[0]};
        Vec3 middle{};
        for (const Vec3& point : triangles) {
            box.include(point);
            // The mean of points of a convex shape lies within it, even though corners shared by
            // several triangles count more than once. findPlanes needs such a point to tell
            // outside from inside.
            middle += point / float(triangles.size());
        }
        findPlanes(triangles, middle);
        // The tiny margin keeps a box that ends exactly on a cell's border out of the next cell:
        // from 0.8 to 1.6 m it covers cells 2 and 3, not 4. The clamps cut off what lies outside
        // the field.
        const int lastX = std::min(cell(box.max.x - kTiny, 0), kFieldCells - 1);
        const int lastZ = std::min(cell(box.max.z - kTiny, 2), kFieldCells - 1);
        for (int z = std::max(cell(box.min.z + kTiny, 2), 0); z <= lastZ; ++z) {
            for (int x = std::max(cell(box.min.x + kTiny, 0), 0); x <= lastX; ++x) addColumn(x, z, box);
        }
    }

private:
    /// Inside is where dot(normal, point) <= offset.
    struct Plane {
        Vec3 normal;
        float offset;
    };

    static Vec3 normalOf(const Vec3* corner) {
        return math::normalized(math::cross(corner[1] - corner[0], corner[2] - corner[0]));
    }
    static unsigned char areaOf(bool walkable) { return walkable ? RC_WALKABLE_AREA : RC_NULL_AREA; }
    int cell(float position, int axis) const { return int(std::floor((position - field_.bmin[axis]) / kCellSize)); }

    void findPlanes(std::span<const Vec3> triangles, Vec3 middle) {
        planes_.clear();
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            Vec3 normal = normalOf(&triangles[i]);
            // The normal is turned away from the middle, so the winding of the triangles does not
            // matter.
            if (math::dot(normal, triangles[i] - middle) < 0) normal = -normal;
            // The two halves of a box's side follow each other and give the same plane. Only the
            // last plane kept is compared; a repeat further on costs time but does not change the
            // result.
            if (!planes_.empty() && math::dot(planes_.back().normal, normal) > 1 - kTiny) continue;
            // Walls grow by half a cell, so that one thinner than a cell still blocks.
            const bool wall = std::abs(normal.y) < kFlatEnough;
            // This is how far a cell's square reaches from its centre along the normal. A wall
            // from x = 0.85 to 0.95 misses the centre of its cell at 1.0; grown by 0.2 to 0.65 and
            // 1.15, it covers it.
            const float growth = wall ? (std::abs(normal.x) + std::abs(normal.z)) * kCellSize / 2 : 0;
            planes_.push_back({normal, math::dot(normal, triangles[i]) + growth});
        }
    }

    void addColumn(int column, int row, const Bounds& box) {
        const float x = field_.bmin[0] + (float(column) + 0.5f) * kCellSize;
        const float z = field_.bmin[2] + (float(row) + 0.5f) * kCellSize;
        float bottom = box.min.y;
        float top = box.max.y;
        bool flat = true;
        for (const auto& [normal, offset] : planes_) {
            // On the vertical line through the cell's centre the plane's rule shrinks to normal.y
            // * y <= room. A plane facing down thus gives a lower limit, one facing up an upper
            // limit, and an upright one lets the whole column in or out.
            const float room = offset - normal.x * x - normal.z * z;
            if (normal.y < -kTiny) {
                bottom = std::max(bottom, room / normal.y);
            } else if (normal.y <= kTiny) {
                if (room < 0) return;
            } else if (room < top * normal.y) {
                top = room / normal.y;
                // The plane that cuts the top lowest decides whether one can stand there. A level
                // top at the box's own height cuts nothing, and `flat` keeps its initial true.
                flat = normal.y >= kFlatEnough;
            }
        }
        if (top < bottom || top < field_.bmin[1] || bottom > field_.bmax[1]) return;
        // A column beyond the area, or one whose top is above it, is still added as an obstacle,
        // only not as walkable ground.
        const bool inArea =
            top <= area_.max.y && x >= area_.min.x && x <= area_.max.x && z >= area_.min.z && z <= area_.max.z;
        // A span is at least one level thick, so a thin plate does not vanish: with top and bottom
        // both at level 20 it fills 19 to 20.
        const int high = std::max(level(top), 1);
        const int low = std::min(level(bottom), high - 1);
        rcAddSpan(&context_, field_, column, row, std::uint16_t(low), std::uint16_t(high), areaOf(flat && inArea), 1);
    }

    // Heights under the field's floor become level 0, through cellsIn.
    int level(float height) const { return std::min(cellsIn(height - field_.bmin[1]), RC_SPAN_MAX_HEIGHT); }

    rcContext& context_;
    rcHeightfield& field_;
    Bounds area_;
    std::vector<Plane> planes_;
};

Floors floorsOf(const rcCompactHeightfield& open) {
    Floors floors;
    for (int z = kBorderCells; z < kBorderCells + kTileCells; ++z) {
        for (int x = kBorderCells; x < kBorderCells + kTileCells; ++x) {
            // Noted before the cell's heights are added, so a cell without floors begins where the
            // next one does. 16 bits suffice for about 64 floors in each of the 1024 cells.
            floors.first.push_back(std::uint16_t(floors.heights.size()));
            const rcCompactCell& cell = open.cells[x + z * open.width];
            for (unsigned i = cell.index; i < unsigned(cell.index + cell.count); ++i) {
                if (open.areas[i] == RC_NULL_AREA) continue;
                floors.heights.push_back(open.bmin[1] + float(open.spans[i].y) * kCellHeight);
            }
        }
    }
    floors.first.push_back(std::uint16_t(floors.heights.size()));
    return floors;
}

BakedTile pack(rcPolyMesh& polygons, int tileX, int tileZ) {
    // Detour's default filter passes only polygons that have some flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.walkableHeight = kWalkerHeight;
    tile.walkableRadius = kRadiusCells * kCellSize;
    tile.walkableClimb = 2 * kStepHeight;  // The edges of two tiles on a hillside need not agree closely.
    tile.tileX = tileX;
    tile.tileY = tileZ;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = kCellSize;
    tile.ch = kCellHeight;
    BakedTile baked;
    dtCreateNavMeshData(&tile, &baked.data, &baked.size);
    return baked;
}

}  // namespace

float Floors::nearest(int column, int row, float height) const {
    if (first.empty()) return height;
    const int cell = std::clamp(column, 0, kTileCells - 1) + std::clamp(row, 0, kTileCells - 1) * kTileCells;
    float best = height;
    // Floors a walker's height or more away do not count. From 3.0, floors at 0.1 and 3.2 give
    // 3.2; with the one at 0.1 alone the answer stays 3.0.
    float gap = kWalkerHeight;
    for (int i = first[cell]; i < first[cell + 1]; ++i) {
        if (std::abs(heights[i] - height) >= gap) continue;
        gap = std::abs(heights[i] - height);
        best = heights[i];
    }
    return best;
}

BakedTile bakeTile(const Geometry& geometry, const Bounds& area, int tileX, int tileZ) {
    const float border = kBorderCells * kCellSize;
    const float side = kFieldCells * kCellSize;
    // For tile 1 of an area that begins at x = 0, the field runs from 12.8 - 1.2 = 11.6 to 26.8.
    // It is a walker's height taller than the area, so that things hanging just above the top
    // still count against headroom.
    const Vec3 low = area.min + Vec3{float(tileX) * kTileSize - border, 0, float(tileZ) * kTileSize - border};
    const Vec3 high{low.x + side, area.max.y + kWalkerHeight, low.z + side};

    rcContext context(false);
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, kFieldCells, kFieldCells, &low.x, &high.x, kCellSize, kCellHeight)) {
        return {};
    }
    Voxeliser voxeliser(context, field, area);
    geometry({low, high}, [&](std::span<const Vec3> triangles, bool solid) {
        solid ? voxeliser.addSolid(triangles) : voxeliser.addSurface(triangles);
    });
    // First, obstacles within a step above walkable ground become walkable themselves; then
    // whatever lacks headroom is ruled out, those included.
    rcFilterLowHangingWalkableObstacles(&context, kStepCells, field);
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, field);

    rcCompactHeightfield open;
    if (!rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, field, open)) return {};
    // Has to come before the erosion, which clears the cells next to walls and drops; floorsOf
    // would then find no height there.
    Floors floors = floorsOf(open);
    rcContourSet outlines;
    rcPolyMesh polygons;
    // Each step works on the result of the one before, and the first failure skips the rest.
    const bool built = rcErodeWalkableArea(&context, kRadiusCells, open) &&
                       rcBuildLayerRegions(&context, open, kBorderCells, kSmallestIslandCells) &&
                       rcBuildContours(&context, open, kOutlineErrorCells, 0, outlines) &&
                       rcBuildPolyMesh(&context, outlines, kPolygonCorners, polygons);
    if (!built || polygons.npolys == 0) return {};
    BakedTile baked = pack(polygons, tileX, tileZ);
    baked.floors = std::move(floors);
    return baked;
}

}  // namespace nav
