#include "platform/render/shapes/facets.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace render {
namespace {

constexpr float kLeastAreaSquared = 1e-14f;
constexpr float kThinnest = 1e-6f;  ///< Of a box whose sides a picture is laid from.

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

/// How far round the first `count` points of the ring each lies, as a share of the way round, ending with the first
/// point again at 1. The points of a ring that is only a point are spread evenly.
std::vector<float> sharesRound(const Ring& ring, size_t count) {
    std::vector<float> shares{0};
    for (size_t i = 0; i < count; ++i) shares.push_back(shares.back() + glm::distance(ring[i], ring[(i + 1) % count]));
    const float total = shares.back();
    for (size_t i = 0; i <= count; ++i) {
        shares[i] = total > 0 ? shares[i] / total : static_cast<float>(i) / static_cast<float>(count);
    }
    return shares;
}

/// The mean distance between the matching points of two rings.
float gapBetween(const Ring& low, const Ring& high) {
    const size_t count = std::min(low.size(), high.size());
    float sum = 0;
    for (size_t i = 0; i < count; ++i) sum += glm::distance(low[i], high[i]);
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

float meanHeight(const Ring& ring) {
    float sum = 0;
    for (const Vec3& point : ring) sum += point.y;
    return ring.empty() ? 0 : sum / static_cast<float>(ring.size());
}

/// Twice the area of the facet's corners on the picture: positive when the picture reads the right way round on its
/// front.
float pictureTurn(const Corners& uv) {
    const Vec2 along = uv[1] - uv[0];
    const Vec2 across = uv[2] - uv[0];
    return along.x * across.y - along.y * across.x;
}

/// Turns the picture on a skin so that it reads the right way round from outside, and stands upright when the rings
/// rise.
void orientPicture(std::span<Facet> skin, std::span<const Ring> rings) {
    float turn = 0;
    for (const Facet& facet : skin) turn += pictureTurn(facet.uv);
    const bool mirrored = turn < 0;
    const bool falling = meanHeight(rings.back()) < meanHeight(rings.front());
    // Falling, it turns by half a round, which flips it both across and down and so leaves a mirrored one mirrored.
    const bool flipAcross = mirrored != falling;
    const bool flipDown = falling;
    for (Facet& facet : skin) {
        for (Vec2& corner : facet.uv) {
            if (flipAcross) corner.x = 1 - corner.x;
            if (flipDown) corner.y = 1 - corner.y;
        }
    }
}

/// Where a point, given as shares of a box along each axis, lies on the picture on one side of the box.
Vec2 onSide(Vec3 share, int axis, bool positive) {
    switch (axis) {
        case 0:
            return {positive ? share.z : 1 - share.z, 1 - share.y};
        case 1:
            return {share.x, positive ? 1 - share.z : share.z};
        default:
            return {positive ? 1 - share.x : share.x, 1 - share.y};
    }
}

}  // namespace

void flip(Facet& facet) {
    std::swap(facet.b, facet.c);
    std::swap(facet.uv[1], facet.uv[2]);
}

void addTriangle(Facets& facets, Vec3 a, Vec3 b, Vec3 c, const Corners& uv) {
    const Vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, normal) > kLeastAreaSquared) facets.push_back({a, b, c, uv});
}

void addPolygon(Facets& facets, std::span<const Vec3> outline) {
    const size_t first = facets.size();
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
    const std::span<Facet> added = std::span(facets).subspan(first);
    projectFromSides(added, boundsOf(added));
}

void addSkin(Facets& facets, std::span<const Ring> rings) {
    if (rings.empty()) return;
    // How far down the picture each ring lies, by the distance along the skin from the last ring.
    std::vector<float> down(rings.size(), 0);
    for (size_t level = rings.size() - 1; level-- > 0;)
        down[level] = down[level + 1] + gapBetween(rings[level], rings[level + 1]);
    const float length = down.front();
    for (size_t level = 0; level < rings.size(); ++level) {
        const float fromLast = static_cast<float>(rings.size() - 1 - level);
        down[level] =
            length > 0 ? down[level] / length : fromLast / static_cast<float>(std::max<size_t>(rings.size() - 1, 1));
    }

    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring& low = rings[level];
        const Ring& high = rings[level + 1];
        const size_t count = std::min(low.size(), high.size());
        const std::vector<float> lowRound = sharesRound(low, count);
        const std::vector<float> highRound = sharesRound(high, count);
        const auto onLow = [&](size_t i) { return Vec2(lowRound[i], down[level]); };
        const auto onHigh = [&](size_t i) { return Vec2(highRound[i], down[level + 1]); };
        for (size_t i = 0; i < count; ++i) {
            const size_t next = (i + 1) % count;
            addTriangle(facets, low[i], low[next], high[next], {onLow(i), onLow(i + 1), onHigh(i + 1)});
            addTriangle(facets, low[i], high[next], high[i], {onLow(i), onHigh(i + 1), onHigh(i)});
        }
    }
}

Facets solid(std::span<const Ring> rings) {
    Facets facets;
    if (rings.size() < 2) return facets;
    addSkin(facets, rings);
    const size_t skin = facets.size();
    if (rings.front() != rings.back()) {
        addPolygon(facets, Ring(rings.front().rbegin(), rings.front().rend()));
        addPolygon(facets, rings.back());
    }
    if (signedVolume(facets) < 0) {
        for (Facet& facet : facets) flip(facet);
    }
    orientPicture(std::span(facets).first(skin), rings);
    return facets;
}

void projectFromSides(std::span<Facet> facets, const Bounds& box) {
    const Vec3 size = glm::max(box.size(), Vec3(kThinnest));
    for (Facet& facet : facets) {
        const Vec3 normal = glm::cross(facet.b - facet.a, facet.c - facet.a);
        const Vec3 reach = glm::abs(normal);
        const int axis = reach.x >= reach.y && reach.x >= reach.z ? 0 : (reach.y >= reach.z ? 1 : 2);
        const bool positive = normal[axis] > 0;
        const std::array<Vec3, 3> corners{facet.a, facet.b, facet.c};
        for (size_t corner = 0; corner < corners.size(); ++corner) {
            facet.uv[corner] = onSide((corners[corner] - box.min) / size, axis, positive);
        }
    }
}

Bounds boundsOf(std::span<const Facet> facets) {
    if (facets.empty()) return {};
    Bounds bounds{facets.front().a, facets.front().a};
    for (const Facet& facet : facets) {
        for (const Vec3& corner : {facet.a, facet.b, facet.c}) bounds.include(corner);
    }
    return bounds;
}

}  // namespace render
