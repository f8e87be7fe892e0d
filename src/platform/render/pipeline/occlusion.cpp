/*
 * Draws large faces into a small grid of nearness values and tests boxes against it. `reset` must
 * come first for each view, since it sizes and empties the grid and stores the projection. Faces
 * then go through `addLargeFaces`, are cut at the near plane by `addTriangle` and reach the grid
 * in `fill`. `hides` knows just what has been added so far, so it finds most when near things are
 * added before far ones.
 */
#include "platform/render/pipeline/occlusion.h"

#include <glm/common.hpp>

namespace render {
namespace {

constexpr int kColumns = 256;
constexpr int kRows = 144;
constexpr Vec2 kCells{kColumns, kRows};
constexpr float kSmallestArea = 2;             ///< Square metres.
constexpr float kSmallestAngularArea = 1e-3f;  ///< Area over the square of the distance.
constexpr float kDepthMargin = 1.02f;

// In a perspective view w is the depth, so the third part is 1 / depth. A point in the middle of
// the picture lands at column 128, row 72. The caller must keep w above zero.
Vec3 toCell(Vec4 clip) { return {(Vec2(clip) / clip.w * 0.5f + 0.5f) * kCells, 1 / clip.w}; }

/// The first cell whose centre lies at or after a coordinate.
int cellFrom(float coordinate, int count) {
    // A coordinate of 3.2 gives cell 3, whose centre is 3.5, and 3.6 gives cell 4. The result may
    // equal `count`, so it also serves as the end of a half-open range.
    return static_cast<int>(std::ceil(std::min(std::max(0.0f, coordinate - 0.5f), static_cast<float>(count))));
}

float xAt(Vec3 from, Vec3 to, float y) { return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y); }

}  // namespace

void Occlusion::reset(const View& view) {
    viewProjection_ = view.viewProjection;
    nearClip_ = view.lens.nearClip;
    // Zero stands for infinitely far, so an empty cell hides nothing.
    nearness_.assign(static_cast<std::size_t>(kColumns) * kRows, 0);
}

void Occlusion::addLargeFaces(const PlacedShape& shape, const PreparedMesh::Cluster& cluster, float distance) {
    // The limit is worked out in world units and then brought into the mesh's own. At 100 metres
    // it is 10 square metres; for a mesh scaled by 2, whose areas are 4 times larger, that is 2.5.
    const float smallest = std::max(kSmallestArea, kSmallestAngularArea * distance * distance) / shape.areaScale();
    if (cluster.largestArea < smallest) return;
    const PreparedMesh::Vertex* vertices = &shape.mesh.vertices[cluster.firstVertex];
    for (const PreparedMesh::Face& face : shape.facesOf(cluster)) {
        // The plane's normal is twice the area long, hence the factor 4 between the squares.
        if (math::lengthSquared(face.plane) < 4 * smallest * smallest || !shape.facesEye(face)) continue;
        const auto corner = [&](int index) { return shape.toWorld(vertices[face.corners[index]].position); };
        addTriangle({corner(0), corner(1), corner(2)});
    }
}

void Occlusion::addTriangle(const std::array<Vec3, 3>& corners) {
    // Cutting a triangle with one plane leaves at most four corners.
    std::array<Vec3, 4> ahead;  // What is left of it beyond the near plane.
    int count = 0;
    // Starting from the last corner makes the loop visit the closing edge as well.
    Vec4 from = viewProjection_ * Vec4(corners.back(), 1);
    for (const Vec3& corner : corners) {
        const Vec4 to = viewProjection_ * Vec4(corner, 1);
        if ((from.w > nearClip_) != (to.w > nearClip_)) {
            // The point where the edge crosses the near plane. From a w of 0.1 to 0.5 with the
            // plane at 0.2, that is a quarter of the way.
            ahead[count++] = toCell(glm::mix(from, to, (nearClip_ - from.w) / (to.w - from.w)));
        }
        if (to.w > nearClip_) ahead[count++] = toCell(to);
        from = to;
    }
    // A fan around the first corner: three corners give one triangle, four give two, and none give
    // nothing.
    for (int last = 2; last < count; ++last) fill(ahead[0], ahead[last - 1], ahead[last]);
}

void Occlusion::fill(Vec3 a, Vec3 b, Vec3 c) {
    // Three swaps order the corners by row, so the side from a to c spans all the rows.
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    const Vec3 normal = math::cross(b - a, c - a);
    // This is twice the area in cells. Slivers below half a cell are dropped, as dividing by so
    // little would make the slopes wild; the negated test drops NaN as well.
    if (!(std::abs(normal.z) >= 1)) return;
    const Vec2 slope = Vec2(normal) / -normal.z;

    for (int row = cellFrom(a.y, kRows), endRow = cellFrom(c.y, kRows); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float onLongSide = xAt(a, c, y);
        // The row's centre lies within the chosen side's own span, so `xAt` does not divide by
        // zero even when two corners share a row.
        const float onShortSide = y < b.y ? xAt(a, b, y) : xAt(b, c, y);
        const int first = cellFrom(std::min(onLongSide, onShortSide), kColumns);
        const int end = cellFrom(std::max(onLongSide, onShortSide), kColumns);
        // The face's nearness at the centre of column 0, which may lie outside the face; the loop
        // steps from there along the slope.
        const float atColumnZero = a.z + slope.y * (y - a.y) + slope.x * (0.5f - a.x);
        float* cells = &nearness_[static_cast<std::size_t>(row) * kColumns];
        for (int column = first; column < end; ++column) {
            cells[column] = std::max(cells[column], atColumnZero + slope.x * static_cast<float>(column));
        }
    }
}

bool Occlusion::hides(const Bounds& bounds) const {
    const Vec4 origin = viewProjection_ * Vec4(bounds.min, 1);
    const Vec3 size = bounds.size();
    Vec3 low(math::kInfinity);
    Vec3 high(-math::kInfinity);
    for (int corner = 0; corner < 8; ++corner) {
        Vec4 clip = origin;
        for (int axis = 0; axis < 3; ++axis) {
            // Projects one corner in full and reaches the others by adding matrix columns, scaled
            // by the box's size.
            if ((corner >> axis & 1) != 0) clip += viewProjection_[axis] * size[axis];
        }
        // A box that reaches the near plane cannot be projected, so it counts as visible.
        if (clip.w <= nearClip_) return false;
        low = glm::min(low, toCell(clip));
        high = glm::max(high, toCell(clip));
    }

    // One cell more on every side, as a cell counts as covered when only its centre is.
    const int first = cellFrom(low.x - 1, kColumns);
    const int end = cellFrom(high.x + 1, kColumns);
    // The box must be about 2 percent farther than what covers it, which keeps surfaces that
    // nearly touch from hiding each other. A box at depth 10.2 needs cells filled at depth 10 or
    // nearer.
    const float nearest = high.z * kDepthMargin;
    for (int row = cellFrom(high.y + 1, kRows) - 1, lowest = cellFrom(low.y - 1, kRows); row >= lowest; --row) {
        const float* cells = &nearness_[static_cast<std::size_t>(row) * kColumns];
        if (std::any_of(cells + first, cells + end, [&](float cell) { return cell < nearest; })) return false;
    }
    // A box wholly outside the picture also ends here, as no cell speaks against it, so callers
    // test the frustum first.
    return true;
}

}  // namespace render
