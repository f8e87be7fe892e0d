#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace nav {

constexpr float kCellSize = 0.4f;
constexpr int kTileCells = 32;
constexpr float kTileSize = kCellSize * kTileCells;
constexpr float kStepHeight = 0.45f;

/// Takes one shape as world triangles, three points each. A solid one is convex, and nobody can stand inside it.
using ShapeVisitor = std::function<void(std::span<const Vec3> triangles, bool solid)>;
/// Visits the fixed shapes that reach into a box.
using Geometry = std::function<void(const Bounds& box, const ShapeVisitor& visit)>;

/// The height of every floor in every cell of a tile. The polygons are too coarse to put feet on a kerb.
struct Floors {
    std::vector<std::uint16_t> first;  ///< Per cell, where its heights begin; one more entry ends the last cell.
    std::vector<float> heights;

    /// The floor of a cell that is nearest to `height`, or `height` itself where the cell has none.
    float nearest(int column, int row, float height) const;
};

/// The result of baking one tile.
struct BakedTile {
    unsigned char* data = nullptr;  ///< For the Detour mesh to own; null where nothing is walkable.
    int size = 0;
    Floors floors;
};

/// Bakes one tile of the walkable ground inside `area`, whose low corner is that of tile (0, 0).
BakedTile bakeTile(const Geometry& geometry, const Bounds& area, int tileX, int tileZ);

}  // namespace nav
