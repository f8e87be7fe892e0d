/*
 * Paints a panel in layers, each over the one before: a darker side, the body in a colour or
 * picture, a shine and a border line. The body and the border go through one step that limits them
 * to the filled part, either by building a smaller shape or by cutting a full one. The side is
 * drawn along the whole width whatever the fill.
 */
#include "platform/ui/image.h"

#include "platform/render/texture.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/drawing/shape.h"

COMPONENT(ui::Image, ui::Graphic) {
    FIELDS(picture, pictureSize, gradientFrom, gradientTo, sideways, radius, ring, softness, border, borderColor);
    FIELDS(depth, gloss, fillFrom, fill);
    OPERATIONS(setFillAmount);
}

namespace ui {
namespace {

constexpr Color kSideShade{0.5f, 0.42f, 0.46f, 1};
constexpr float kGlossInset = 3;
constexpr float kGlossFoot = 0.25f;  ///< The share of the shine that is left at its lower edge.

void paintSide(Painter& painter, const Area& area, float corner, float depth, Color color) {
    // Reaches just far enough up behind the body to fill the gaps at its lower corners. For an
    // area from 0 to 50 with corners of 10 and a depth of 6, the side runs from -6 to 26.
    const float top = std::min(area.min.y + 2 * corner + depth, area.max.y);
    const Area side{{area.min.x, area.min.y - depth}, {area.max.x, top}};
    painter.fill(Shape::rounded(side, corner, 0, 0, painter.pixelsPerUnit()), {side, color, color});
}

void paintGloss(Painter& painter, const Area& area, float corner, float opacity) {
    const Area inner = area.grown(-kGlossInset);
    const Area upper{inner.at({0, 0.5f}), inner.max};
    // Taking the inset off the radius keeps the shine's corners concentric with the panel's. A
    // result below 0 gives square ones.
    const Shape shape = Shape::rounded(inner, corner - kGlossInset, 0, 0, painter.pixelsPerUnit());
    // Cutting the full shape at half height keeps the upper corners round and the foot straight.
    painter.fill(shape.cut(upper.min, {0, 1}),
                 {upper, colors::kWhite.withAlpha(opacity), colors::kWhite.withAlpha(opacity * kGlossFoot)});
}

Area filledPart(const Area& area, Image::FillFrom from, float fill) {
    using enum Image::FillFrom;
    // A fill of 0.3 from the right spans 0.7 to 1 across. `Radial` matches none of these tests and
    // gives the whole area.
    const Vec2 low(from == Right ? 1 - fill : 0, from == Top ? 1 - fill : 0);
    const Vec2 high(from == Left ? fill : 1, from == Bottom ? fill : 1);
    return {area.at(low), area.at(high)};
}

/// The least area of the given proportions that covers `area`.
Area covering(const Area& area, Vec2 proportions) {
    if (proportions.x <= 0 || proportions.y <= 0) return area;
    const Vec2 ratio = area.size() / proportions;
    // The larger ratio wins, so the picture overlaps on one axis: proportions of 2 by 1 on a
    // square of 100 give 200 by 100, and the sides are cropped.
    const Vec2 half = proportions * std::max(ratio.x, ratio.y) * 0.5f;
    return {area.center() - half, area.center() + half};
}

}  // namespace

void Image::paint(Painter& painter, const Area& area) const {
    if (fill <= 0) return;
    const Area filled = filledPart(area, fillFrom, fill);
    // Measured on the whole area, so that the corners keep their radius as the fill falls.
    const float corner = std::min({radius, area.size().x / 2, area.size().y / 2});
    // A plain bar keeps its rounded end while it is long enough to have one.
    const bool shrinks = !picture && std::min(filled.size().x, filled.size().y) >= 2 * corner;
    const auto draw = [&](float edgeWidth, const Brush& brush) {
        Shape shape = Shape::rounded(shrinks ? filled : area, corner, edgeWidth, softness, painter.pixelsPerUnit());
        if (fill < 1 && fillFrom == FillFrom::Radial) {
            shape = shape.sector(area.center(), fill);
        } else if (fill < 1 && !shrinks) {
            // In a bar of 200 by 20 with corners of 10, a fill of 0.2 is 40 long and gets a shape
            // of its own. At 0.05 it is 10 long, too short for its round ends, so the full shape
            // is cut instead.
            shape = shape.within(filled);
        }
        painter.fill(shape, brush);
    };
    if (depth > 0) paintSide(painter, area, corner, depth, color * kSideShade);
    // A clear colour skips only the body; the border has a colour of its own.
    if (color.a > 0) {
        const Area brushArea = picture ? covering(area, pictureSize) : area;
        draw(ring, {brushArea, color * gradientFrom, color * gradientTo, sideways, picture.get()});
    }
    if (gloss > 0 && (shrinks || fill == 1)) paintGloss(painter, filled, corner, gloss * color.a);
    // Comes last, so that it covers the edge of the body and the shine.
    if (border > 0) draw(border, {area, borderColor, borderColor});
}

}  // namespace ui
