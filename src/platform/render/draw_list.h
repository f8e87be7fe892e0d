#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace render {

/// A rectangle from its low to its high corner.
struct Area {
    Vec2 min;
    Vec2 max;

    bool operator==(const Area&) const = default;
};

/// A corner of a flat-coloured triangle.
struct DrawVertex {
    Vec3 position;
    Vec2 uv;  ///< (0, 0) is the top left of the texture.
    Color color;
};

/// Unlit, see-through, two-sided triangles, drawn in the order in which they are added. A run of them with one
/// texture and clip is one draw. Textures must live to the end of the frame; none stands for plain white.
class DrawList {
public:
    /// A vertex as the graphics device takes it, with colours multiplied by their alpha.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel lit;
        Pixel shaded;  ///< Its colour in the sun's shadow.
    };
    /// Indices that are drawn together.
    struct Run {
        const Texture* texture = nullptr;
        std::optional<Area> clip;
        bool onTop = false;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    /// What applies to the triangles added from now on. Each drawer starts with the defaults.
    struct Style {
        std::optional<Mat4> transform;
        std::optional<Area> clip;  ///< In screen pixels, y up; for overlays only.
        bool additive = false;
        bool onTop = false;  ///< In the world: not hidden by what stands in front.
    };

    /// A rectangle at z = 0 with y up; `uv.min` lands on its top left corner.
    void addRectangle(const Texture* texture, Area area, Color color, Area uv = {{0, 0}, {1, 1}});
    /// The corners in order around it.
    void addQuad(const Texture* texture, const std::array<DrawVertex, 4>& corners);
    /// Indices count from the first of these vertices.
    void addTriangles(const Texture* texture, std::span<const DrawVertex> corners,
                      std::span<const std::uint32_t> triangles);

    /// Makes the indices added since the last run a part of one.
    void closeRun(const Texture* texture);
    void clear();

    Style style;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

/// Rounds channels of 0..1 to bytes.
inline Pixel toPixel(Vec3 color, float alpha) {
    const auto byte = [](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and std::lround is a call for each vertex.
        return static_cast<std::uint8_t>(std::min(std::max(channel, 0.0f), 1.0f) * 255 + 0.5f);
    };
    return {byte(color.x), byte(color.y), byte(color.z), byte(alpha)};
}

inline Vec3 rgbOf(Color color) { return {color.r, color.g, color.b}; }

}  // namespace render
