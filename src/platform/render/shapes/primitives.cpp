#include "platform/render/shapes/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ASSET(render::Box, render::Shape) { FIELDS(size, bevel, taper, lean); }

ASSET(render::Lathe, render::Shape) { FIELDS(profile, sides); }

ASSET(render::Extrusion, render::Shape) { FIELDS(outline, depth, bevel); }

ASSET(render::Loft, render::Shape) { FIELDS(points, ringSize); }

ASSET(render::Face, render::Shape) { FIELDS(points, twoSided); }

namespace render {
namespace {

constexpr int kFewestSides = 3;
constexpr float kLargestBevelShare = 0.49f;  ///< Of a box's thinnest size.
constexpr float kSharpestMitre = 0.4f;       ///< Keeps a bevel from shooting out at a pointed corner.

/// A level rectangle whose corners are cut off by `cut`.
Ring cutRectangle(Vec2 half, float y, float cut) {
    const Vec2 inner = half - cut;
    return {{inner.x, y, half.y},   {half.x, y, inner.y},   {half.x, y, -inner.y}, {inner.x, y, -half.y},
            {-inner.x, y, -half.y}, {-half.x, y, -inner.y}, {-half.x, y, inner.y}, {-inner.x, y, half.y}};
}

Vec2 leftOf(Vec2 direction) {
    const float length = glm::length(direction);
    return length > 0 ? Vec2(-direction.y, direction.x) / length : Vec2(0);
}

/// The outline at depth z with every edge moved inward.
Ring insetRing(const std::vector<Vec2>& outline, float inset, float z) {
    const size_t count = outline.size();
    float area = 0;
    for (size_t i = 0; i < count; ++i) {
        area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
    }
    Ring ring;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = leftOf(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = leftOf(outline[(i + 1) % count] - outline[i]);
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kSharpestMitre);
        ring.emplace_back(outline[i] + mitre * std::copysign(inset, area), z);
    }
    return ring;
}

/// A solid with flat sides, which shows its picture once on each of them.
Facets pictureOnSides(Facets facets) {
    projectFromSides(facets, boundsOf(facets));
    return facets;
}

}  // namespace

void Primitive::addForm(Facets& facets) const {
    if (!form_) {
        form_ = form();
        form_->shrink_to_fit();  // Kept for the shape's life.
    }
    facets.insert(facets.end(), form_->begin(), form_->end());
}

Facets Box::form() const {
    const float cut = std::min(bevel, kLargestBevelShare * std::min({size.x, size.y, size.z}));
    const Vec2 half(size.x / 2, size.z / 2);
    const float top = size.y / 2;
    std::vector<Ring> rings{cutRectangle(half - cut, -top, 0)};
    if (cut > 0) {
        rings.push_back(cutRectangle(half, cut - top, cut));
        rings.push_back(cutRectangle(half, top - cut, cut));
    }
    rings.push_back(cutRectangle(half - cut, top, 0));

    for (Ring& ring : rings) {
        for (Vec3& point : ring) {
            const float rise = size.y > 0 ? point.y / size.y + 0.5f : 0;
            point.x = point.x * std::lerp(1.f, taper.x, rise) + lean.x * rise;
            point.z = point.z * std::lerp(1.f, taper.y, rise) + lean.y * rise;
        }
    }
    return pictureOnSides(solid(rings));
}

Facets Lathe::form() const {
    const int count = std::max(sides, kFewestSides);
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        const float radius = point.x < 1e-5f ? 0 : point.x;
        Ring& ring = rings.emplace_back();
        // From the back, where the picture's wrap meets itself; half a side round, so that a flat side faces forward.
        // With an even number of sides, the middle of the picture is half a side away from the front.
        for (int side = count / 2; side < count / 2 + count; ++side) {
            const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(side) + 0.5f) / count;
            ring.emplace_back(radius * std::sin(angle), point.y, radius * std::cos(angle));
        }
    }
    return solid(rings);
}

Facets Extrusion::form() const {
    const std::vector<Vec2> points(outline.begin(), outline.end());
    const float half = depth / 2;
    const float cut = std::min(bevel, kLargestBevelShare * depth);
    std::vector<Ring> rings{insetRing(points, cut, -half)};
    if (cut > 0) {
        rings.push_back(insetRing(points, 0, cut - half));
        rings.push_back(insetRing(points, 0, half - cut));
    }
    rings.push_back(insetRing(points, cut, half));
    return pictureOnSides(solid(rings));
}

Facets Loft::form() const {
    const int count = std::max(ringSize, kFewestSides);
    std::vector<Ring> rings;
    for (auto next = points.begin(); points.end() - next >= count; next += count)
        rings.emplace_back(next, next + count);
    return solid(rings);
}

Facets Face::form() const {
    Facets facets;
    Ring outline(points.begin(), points.end());
    addPolygon(facets, outline);
    if (twoSided) {
        std::ranges::reverse(outline);
        addPolygon(facets, outline);
    }
    return facets;
}

}  // namespace render
