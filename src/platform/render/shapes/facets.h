#pragma once

#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace render {

/// One flat triangle of a shape, wound clockwise seen from outside.
struct Facet {
    Vec3 a, b, c;
    Color color{};
    float glow = 0;
    bool painted = false;  ///< False until a shape, or a group around it, has given the colour.
    int slot = -1;         ///< The material slot; -1 until a shape, or a group around it, gives one, and then 0.
};

using Facets = std::vector<Facet>;

/// A closed outline in space.
using Ring = std::vector<Vec3>;

/// Adds a triangle, unless it has no area.
void addTriangle(Facets& facets, Vec3 a, Vec3 b, Vec3 c);

/// Fills a flat outline, convex or not. The face is seen from where the outline runs clockwise.
void addPolygon(Facets& facets, std::span<const Vec3> outline);

/// Stretches a skin over rings of equal length that run clockwise seen from beyond the last one.
void addSkin(Facets& facets, std::span<const Ring> rings);

/// A skin with its ends closed, unless they meet. It faces outward whichever way the rings run.
Facets solid(std::span<const Ring> rings);

}  // namespace render
