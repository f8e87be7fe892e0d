#include "platform/render/shapes/facets.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace render {
namespace {

constexpr float kLeastAreaSquared = 1e-14f;

/// Points to the side from which the outline runs clockwise.
Vec3 outlineNormal(std::span<const Vec3> outline) {
    Vec3 sum(0);
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        sum += glm::cross(outline[i] - outline[0], outline[i + 1] - outline[0]);
    }
    return sum;
}

/// Whether the triangle a, b, c is a convex corner of the outline that holds none of its other points.
bool isEar(const Ring& outline, Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    const auto side = [&](Vec3 from, Vec3 to, Vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };
    if (side(a, b, c) <= 0) return false;
    return std::ranges::none_of(outline, [&](Vec3 point) {
        if (point == a || point == b || point == c) return false;
        return side(a, b, point) >= 0 && side(b, c, point) >= 0 && side(c, a, point) >= 0;
    });
}

float signedVolume(const Facets& facets) {
    float sum = 0;
    for (const Facet& facet : facets) sum += glm::dot(facet.a, glm::cross(facet.b, facet.c));
    return sum / 6;
}

}  // namespace

void addTriangle(Facets& facets, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, normal) > kLeastAreaSquared) facets.push_back({a, b, c});
}

void addPolygon(Facets& facets, std::span<const Vec3> outline) {
    const Vec3 normal = outlineNormal(outline);
    Ring rest(outline.begin(), outline.end());
    rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
    if (rest.size() > 1 && rest.front() == rest.back()) rest.pop_back();

    // Clips ears; gives up after a whole round without one, as then only slivers are left.
    for (size_t corner = 0, misses = 0; rest.size() >= 3 && misses < rest.size();) {
        const size_t count = rest.size();
        corner %= count;
        const Vec3 a = rest[(corner + count - 1) % count];
        const Vec3 b = rest[corner];
        const Vec3 c = rest[(corner + 1) % count];
        if (isEar(rest, a, b, c, normal)) {
            addTriangle(facets, a, b, c);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(corner));
            misses = 0;
        } else {
            ++corner;
            ++misses;
        }
    }
}

void addSkin(Facets& facets, std::span<const Ring> rings) {
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring& low = rings[level];
        const Ring& high = rings[level + 1];
        const size_t count = std::min(low.size(), high.size());
        for (size_t i = 0; i < count; ++i) {
            const size_t next = (i + 1) % count;
            addTriangle(facets, low[i], low[next], high[next]);
            addTriangle(facets, low[i], high[next], high[i]);
        }
    }
}

Facets solid(std::span<const Ring> rings) {
    Facets facets;
    if (rings.size() < 2) return facets;
    addSkin(facets, rings);
    if (rings.front() != rings.back()) {
        addPolygon(facets, Ring(rings.front().rbegin(), rings.front().rend()));
        addPolygon(facets, rings.back());
    }
    if (signedVolume(facets) < 0) {
        for (Facet& facet : facets) std::swap(facet.b, facet.c);
    }
    return facets;
}

}  // namespace render
