/*
 * Paints marks on a bitmap by distance: for the pixels around a mark's extent, `paintOn` takes a
 * colour from `colorAt` and a strength from `coverage`, then lays the ink over the pixel or cuts
 * it out. A kind of mark supplies only its extent and a signed distance to its edge, so rims,
 * growth and blur work alike for rectangles and paths. A painting runs through its marks in list
 * order, so a later one covers or erases earlier ones.
 */
#include "platform/render/shapes/marks.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

ASSET(render::Mark, Asset) { FIELDS(color, colors, gradient, outline, grow, blur, erase); }

ASSET(render::RectangleMark, render::Mark) { FIELDS(at, size, corner); }

ASSET(render::PathMark, render::Mark) { FIELDS(points, width, filled); }

ASSET(render::Painting, render::Texture) { FIELDS(marks); }

namespace render {
namespace {

constexpr float kFullChannel = 255;
// A quarter of the range, so that the size of an empty path's inside-out extent, twice this, does
// not overflow.
constexpr float kFar = std::numeric_limits<float>::max() / 4;

float squaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    // `length` is squared here. A segment of no length counts as its one point, which also spares
    // the division by zero.
    const float share = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f) : 0;
    const Vec2 away = point - from - along * share;
    return glm::dot(away, away);
}

Color toColor(Pixel pixel) {
    const Vec4 channels = Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / kFullChannel;
    return {channels.r, channels.g, channels.b, channels.a};
}

Pixel toPixel(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * kFullChannel));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Lays `top` over a pixel with straight alpha. A pixel that stays clear takes the colour, so that filtering leaves no
/// dark fringe.
Color over(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    // Half-clear ink over a half-clear pixel gives an alpha of 0.75, of which the ink's share is
    // two thirds.
    const float share = alpha > 0 ? top.a / alpha : 1;
    return {std::lerp(below.r, top.r, share), std::lerp(below.g, top.g, share), std::lerp(below.b, top.b, share),
            alpha};
}

}  // namespace

void Mark::paintOn(Bitmap& bitmap) const {
    const auto [low, high] = extent();
    const Vec2 limit(bitmap.width, bitmap.height);
    const float margin = grow + blur / 2 + 2;
    const glm::ivec2 first = glm::clamp(low - margin, Vec2(0), limit);
    const glm::ivec2 end = glm::clamp(high + margin + 1.f, Vec2(0), limit);
    const Vec2 size = glm::max(high - low, Vec2(1));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            Color ink = colorAt((point - low) / size);
            ink.a *= coverage(point);
            Color pixel = toColor(bitmap.at(x, y));
            if (erase) {
                pixel.a *= 1 - ink.a;
            } else {
                pixel = over(ink, pixel);
            }
            bitmap.at(x, y) = toPixel(pixel);
        }
    }
}

float Mark::coverage(Vec2 point) const {
    float outside = distance(point) - grow;
    // Folds the distance about the middle of the rim: with an outline of 4, -2 stays -2, while 0
    // and -4 both become 0, the rim's two edges.
    if (outline > 0) outside = std::abs(outside + outline / 2) - outline / 2;
    // The edge itself is half covered. With a blur of 4, a point 1 outside has a share of 0.25,
    // smoothed to about 0.16.
    const float share = std::clamp(0.5f - outside / std::max(blur, 1.f), 0.f, 1.f);
    return blur > 1 ? share * share * (3 - 2 * share) : share;
}

Color Mark::colorAt(Vec2 share) const {
    if (colors.empty()) return color;
    float along = gradient == Gradient::Right ? share.x : share.y;
    if (gradient == Gradient::Outward) along = 2 * glm::length(share - 0.5f);
    const int last = static_cast<int>(colors.size()) - 1;
    // With three colours, 0.75 along gives place 1.5, halfway between the second and the third.
    const float place = std::clamp(along, 0.f, 1.f) * static_cast<float>(last);
    const int stop = static_cast<int>(place);
    return math::lerp(colors[stop], colors[std::min(stop + 1, last)], place - static_cast<float>(stop));
}

float RectangleMark::distance(Vec2 point) const {
    const float radius = std::min({corner, size.x / 2, size.y / 2});
    // Measured from the rectangle shrunk by the radius, which is taken off again at the end to
    // round the corners.
    const Vec2 beyond = glm::abs(point - at) - size / 2.f + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

Mark::Extent RectangleMark::extent() const { return {at - size / 2.f, at + size / 2.f}; }

float PathMark::distance(Vec2 point) const {
    if (points.empty()) return kFar;
    float nearest = kFar;
    bool inside = false;
    Vec2 from = filled ? points.back() : points.front();
    for (const Vec2& to : points) {
        nearest = std::min(nearest, squaredDistanceToSegment(point, from, to));
        // Each edge that passes the point's height to its right toggles `inside`. Level edges fail
        // the first test, so the division never meets a zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
            inside = !inside;
        }
        from = to;
    }
    return (filled && inside ? -1.f : 1.f) * std::sqrt(nearest) - width / 2;
}

Mark::Extent PathMark::extent() const {
    // Without points the extent stays inside out, and `paintOn` clamps it to an empty range of
    // pixels.
    Extent extent{Vec2(kFar), Vec2(-kFar)};
    for (const Vec2& point : points) {
        extent.low = glm::min(extent.low, point - width / 2);
        extent.high = glm::max(extent.high, point + width / 2);
    }
    return extent;
}

void Painting::paint(Bitmap& bitmap) const {
    for (const auto& mark : marks) mark->paintOn(bitmap);
}

}  // namespace render
