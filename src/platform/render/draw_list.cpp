/*
 * Turns rectangles and quads into indexed triangles whose colours are multiplied by their alpha.
 * Both shapes end in `addTriangles`, which appends under the current `style` and has `closeRun`
 * assign the new indices to a run. Runs cover the index list without gaps, so the last one tells
 * where the next begins.
 */
#include "platform/render/draw_list.h"

#include "platform/math/scalar.h"

namespace render {

void DrawList::addRectangle(const Texture* texture, Area area, Color color, Area uv) {
    addQuad(texture, {{{{area.min.x, area.max.y, 0}, uv.min, color},
                       {{area.max, 0}, {uv.max.x, uv.min.y}, color},
                       {{area.max.x, area.min.y, 0}, uv.max, color},
                       {{area.min, 0}, {uv.min.x, uv.max.y}, color}}});
}

void DrawList::addQuad(const Texture* texture, const std::array<DrawVertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
    addTriangles(texture, corners, kTwoTriangles);
}

void DrawList::addTriangles(const Texture* texture, std::span<const DrawVertex> corners,
                            std::span<const std::uint32_t> triangles) {
    // Taken before any vertex is added, since the caller's indices count from its own first
    // corner.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const DrawVertex& corner : corners) {
        const Vec3 position = style.transform ? Vec3(*style.transform * Vec4(corner.position, 1)) : corner.position;
        const float alpha = math::clamp01(corner.color.a);
        // Half-transparent red becomes (128, 0, 0, 128), or (128, 0, 0, 0) when additive.
        const Pixel color = toPixel(rgbOf(corner.color) * alpha, style.additive ? 0 : alpha);
        vertices.push_back({position, corner.uv, color, color});
    }
    for (const std::uint32_t index : triangles) indices.push_back(base + index);
    closeRun(texture);
}

void DrawList::closeRun(const Texture* texture) {
    // After a run with `first` 6 and `count` 6, a list of 18 indices has 6 new ones, from 12 on.
    const std::uint32_t first = runs.empty() ? 0 : runs.back().first + runs.back().count;
    const std::uint32_t added = static_cast<std::uint32_t>(indices.size()) - first;
    if (added == 0) return;
    // Only the last run can grow, as joining an earlier one would change the drawing order.
    if (!runs.empty() && runs.back().texture == texture && runs.back().clip == style.clip &&
        runs.back().onTop == style.onTop) {
        runs.back().count += added;
    } else {
        runs.push_back({texture, style.clip, style.onTop, first, added});
    }
}

void DrawList::clear() {
    style = {};
    vertices.clear();
    indices.clear();
    runs.clear();
}

}  // namespace render
