#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/area.h"

namespace ui {

/// Flat triangles whose opacity falls to 0 along the outline, which smooths it without multisampling.
struct Shape {
    /// A corner of a triangle.
    struct Point {
        Vec2 position;
        float opacity = 1;
    };

    /// A rounded rectangle; with an `edgeWidth` above 0, only its edge.
    static Shape rounded(const Area& area, float radius, float edgeWidth, float softness, float pixelsPerUnit);

    Shape within(const Area& area) const;
    /// The part swept clockwise from the top, by a fraction of a turn.
    Shape sector(Vec2 center, float fraction) const;
    /// The part on the side of a line to which `inward` points.
    Shape cut(Vec2 through, Vec2 inward) const;

    std::vector<Point> points;
    std::vector<std::uint32_t> triangles;
};

}  // namespace ui
