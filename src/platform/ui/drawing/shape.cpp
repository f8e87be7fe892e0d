/*
 * Builds rounded rectangles out of triangles and trims them along straight lines. `rounded` lays
 * nested outlines with equal numbers of points, which lets each join the one before it by index,
 * and the opacity runs from one outline to the next to soften the edge. `within` and `sector` are
 * chains of `cut`, which takes any list of triangles and so also the result of an earlier cut.
 */
#include "platform/ui/drawing/shape.h"

#include <algorithm>

#include "platform/math/scalar.h"

namespace ui {
namespace {

constexpr int kMostCornerSteps = 16;
constexpr float kStepsPerRootPixel = 0.8f;  ///< Keeps a corner within half a pixel of a true arc.

/// Builds a shape from outlines of one rounded rectangle, each further in than the last.
class Outlines {
public:
    Outlines(const Area& area, float radius, float pixelsPerUnit) : area_(area), radius_(radius) {
        // A radius of 36 pixels needs 6 * 0.8 = 4.8, so 5 steps and 6 points a corner. A radius of
        // 0 gives no steps and a single point, which is why the divisor below is kept at 1 or
        // more.
        const float needed = std::ceil(std::sqrt(radius * pixelsPerUnit) * kStepsPerRootPixel);
        const int steps = std::min(static_cast<int>(needed), kMostCornerSteps);
        for (int step = 0; step <= steps; ++step) {
            const float angle = math::kPi / 2 * static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
            arc_.emplace_back(std::sin(angle), std::cos(angle));
        }
    }

    /// Runs clockwise from the top, and is joined to the outline before it.
    void add(float inset, float opacity) {
        // A negative inset grows the outline. One beyond half the size collapses it onto the
        // centre line instead of turning it inside out.
        const Vec2 half = glm::max(area_.size() * 0.5f - inset, Vec2());
        // The radius shrinks with the inset, which keeps the arcs concentric: 10 becomes 7 at an
        // inset of 3. A square corner stays square at any inset.
        const float radius = radius_ > 0 ? std::clamp(radius_ - inset, 0.0f, std::min(half.x, half.y)) : 0;
        const std::uint32_t first = count();
        for (const Vec2& side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            for (std::size_t step = 0; step < arc_.size(); ++step) {
                // Mirroring a quarter circle on one axis reverses its direction, so two of the
                // corners read the arc backwards to keep the outline clockwise.
                const Vec2 outward = arc_[side.x == side.y ? step : arc_.size() - 1 - step];
                shape.points.push_back({area_.center() + side * (half - radius + outward * radius), opacity});
            }
        }
        // The first outline has none before it to join.
        for (std::uint32_t index = 0; first > 0 && index < length(); ++index) {
            const std::uint32_t here = first + index;
            // Wraps round, so that the last point joins the first.
            const std::uint32_t next = first + (index + 1) % length();
            addQuad(here, next, next - length(), here - length());
        }
    }

    /// Fills the last outline with level strips.
    void fillIn() {
        // Walks down both sides at once from the top. The outline is symmetrical, so `right` and
        // `left` are at the same height. Four points give one quad, eight give three.
        for (std::uint32_t right = count() - length(), left = count() - 1; right + 1 < left; ++right, --left) {
            addQuad(right, right + 1, left - 1, left);
        }
    }

    Shape shape;

private:
    std::uint32_t count() const { return static_cast<std::uint32_t>(shape.points.size()); }
    std::uint32_t length() const { return static_cast<std::uint32_t>(arc_.size() * 4); }
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        shape.triangles.insert(shape.triangles.end(), {a, b, c, a, c, d});
    }

    Area area_;
    float radius_;
    std::vector<Vec2> arc_;  ///< A quarter circle from straight up to straight right.
};

}  // namespace

Shape Shape::rounded(const Area& area, float radius, float edgeWidth, float softness, float pixelsPerUnit) {
    const bool crisp = radius <= 0 && softness <= 0;
    // Half the width of the fade, which is at least one pixel wide: at 2 pixels per unit without
    // softness it is 0.25 units.
    const float blur = crisp ? 0 : std::max(softness, 1 / pixelsPerUnit) / 2;
    Outlines outlines(area, std::max(radius, 0.0f), pixelsPerUnit);
    // The fade lies half outside and half inside the true edge, so the shape keeps its apparent
    // size.
    if (!crisp) outlines.add(-blur, 0);
    outlines.add(blur, 1);
    if (edgeWidth <= 0) {
        outlines.fillIn();
    } else {
        // An edge of 4 with a blur of 0.5 has outlines at -0.5, 0.5, 3.5 and 4.5. The maximum
        // keeps the third from falling outside the second when the edge is thinner than its fade.
        outlines.add(std::max(edgeWidth - blur, blur), 1);
        if (!crisp) outlines.add(edgeWidth + blur, 0);
    }
    // A member is not moved out by a plain return, so without the move the points would be copied.
    return std::move(outlines.shape);
}

Shape Shape::within(const Area& area) const {
    return cut(area.min, {1, 0}).cut(area.min, {0, 1}).cut(area.max, {-1, 0}).cut(area.max, {0, -1});
}

Shape Shape::sector(Vec2 center, float fraction) const {
    const float angle = fraction * 2 * math::kPi;
    // At a right angle to the hand, towards the part already swept: at a quarter turn the hand
    // points right and this points up.
    const Vec2 behindHand{-std::cos(angle), std::sin(angle)};
    Shape swept = cut(center, {1, 0});
    // One straight cut cannot leave more than half a turn. Beyond that, the right half is kept
    // whole and the swept part of the left half is added.
    if (fraction <= 0.5f) return swept.cut(center, behindHand);
    const Shape left = cut(center, {-1, 0}).cut(center, behindHand);
    // Must come before the points are appended, as the offset is the number of points in the right
    // half alone.
    for (const std::uint32_t index : left.triangles) swept.triangles.push_back(index + swept.points.size());
    swept.points.insert(swept.points.end(), left.points.begin(), left.points.end());
    return swept;
}

// Clips each triangle by itself and gives it points of its own, so the result shares none between
// triangles. Corners exactly on the line are kept.
Shape Shape::cut(Vec2 through, Vec2 inward) const {
    Shape kept;
    for (std::size_t triangle = 0; triangle < triangles.size(); triangle += 3) {
        const auto first = static_cast<std::uint32_t>(kept.points.size());
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Point& from = points[triangles[triangle + corner]];
            const Point& to = points[triangles[triangle + (corner + 1) % 3]];
            const float fromDepth = math::dot(from.position - through, inward);
            const float toDepth = math::dot(to.position - through, inward);
            if (fromDepth >= 0) kept.points.push_back(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            // The two depths lie on different sides, so the divisor is not 0. From 3 to -1 the
            // crossing is at 0.75, where an opacity running from 1 to 0 is 0.25.
            const float along = fromDepth / (fromDepth - toDepth);
            kept.points.push_back(
                {math::lerp(from.position, to.position, along), math::lerp(from.opacity, to.opacity, along)});
        }
        // A clipped triangle has no corners left, or three or four, which gives no triangle, one
        // or two.
        for (std::uint32_t last = first + 2; last < kept.points.size(); ++last) {
            kept.triangles.insert(kept.triangles.end(), {first, last - 1, last});
        }
    }
    return kept;
}

}  // namespace ui
