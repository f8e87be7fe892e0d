#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace render {

/// Where the corners of a triangle lie on a picture: (0, 0) is its top left, (1, 1) its bottom right.
using Corners = std::array<Vec2, 3>;

/// One flat triangle of a shape, wound clockwise seen from outside.
struct Facet {
    Vec3 a, b, c;
    Corners uv{};  ///< Of a, b and c in turn.
    Color color{};
    float glow = 0;
    bool painted = false;  ///< False until a shape, or a group around it, has given the colour.
    int slot = -1;         ///< The material slot; -1 until a shape, or a group around it, gives one, and then 0.
};

using Facets = std::vector<Facet>;

/// A closed outline in space.
using Ring = std::vector<Vec3>;

/// Turns a facet to face the other way, keeping the picture where it lay on each corner.
void flip(Facet& facet);

/// Adds a triangle, unless it has no area.
void addTriangle(Facets& facets, Vec3 a, Vec3 b, Vec3 c, const Corners& uv = {});

/// Fills a flat outline, convex or not. The face is seen from where the outline runs clockwise, and shows the whole
/// picture across the outline, as `projectFromSides` lays it.
void addPolygon(Facets& facets, std::span<const Vec3> outline);

/// Stretches a skin over rings of equal length that run clockwise seen from beyond the last one. The picture wraps
/// once round the rings, from the first point of each, and runs from the last ring to the first.
void addSkin(Facets& facets, std::span<const Ring> rings);

/// A skin with its ends closed, unless they meet. It faces outward whichever way the rings run, and its picture
/// wraps round it the right way round, upright when the rings rise.
Facets solid(std::span<const Ring> rings);

/// Lays the picture on each facet from the side of `box` that it faces most, whole on that side: upright on the four
/// upright sides, and on the top and the bottom as one who looks along +z sees them on tipping the head down or up.
void projectFromSides(std::span<Facet> facets, const Bounds& box);

/// The box round the facets.
Bounds boundsOf(std::span<const Facet> facets);

}  // namespace render
