/*
 * Turns shapes and glyph runs into coloured triangles and rectangles on a draw list. Both paths
 * first copy the matrix and clip of the public `state` into the list's style and pass their
 * colours through its grey and tint, so a caller sets `state` before it fills or writes. Small
 * plain fills and glyphs both draw from the glyph atlas, which lets them share a texture.
 */
#include "platform/ui/drawing/painter.h"

#include "platform/ui/drawing/glyph_atlas.h"
#include "platform/ui/drawing/shape.h"
#include "platform/ui/drawing/text_layout.h"

namespace ui {
namespace {

/// A plain fill of more pixels than this is worth a draw of its own, which then reads no texture.
constexpr float kLargeFill = 60000;
constexpr int kLargestGlyph = 300;
constexpr float kOutlineDrop = 0.6f;  ///< As a share of its width.
constexpr Vec3 kBrightness{0.3f, 0.59f, 0.11f};
constexpr float kScaleTolerance = 0.001f;

}  // namespace

void Painter::fill(const Shape& shape, const Brush& brush) {
    if (shape.triangles.empty()) return;
    const Vec2 size = brush.area.size();
    const render::Texture* texture = brush.picture;
    const bool isLarge = size.x * size.y * pixelsPerUnit_ * pixelsPerUnit_ > kLargeFill;
    // 200 by 200 units at 2 pixels per unit are 160000 pixels, so such a fill keeps a null
    // texture.
    if (!texture && !isLarge) texture = &systemOf<GlyphAtlas>().page();

    const Color from = shade(brush.from);
    const Color to = shade(brush.to);
    std::vector<render::DrawVertex> vertices;
    vertices.reserve(shape.points.size());
    for (const Shape::Point& point : shape.points) {
        // Measured downwards although y points up, so the top left is (0, 0) for the gradient and
        // the picture alike.
        const Vec2 fromTopLeft = Vec2(point.position.x - brush.area.min.x, brush.area.max.y - point.position.y) / size;
        Color color = math::lerp(from, to, brush.sideways ? fromTopLeft.x : fromTopLeft.y);
        color.a *= point.opacity;
        vertices.push_back({Vec3(point.position, 0), brush.picture ? fromTopLeft : GlyphAtlas::whiteSpot(), color});
    }
    applyState();
    list_.addTriangles(texture, vertices, shape.triangles);
}

void Painter::write(const GlyphRun& run, const Ink& ink) {
    applyState();
    if (ink.outline > 0) {
        // The outline fades with its letters: an outline opacity of 0.8 under ink of 0.5 gives
        // 0.4.
        const Color color = ink.outlineColor.withAlpha(ink.outlineColor.a * ink.color.a);
        // Goes first, so that the letters cover its inner part.
        writeLayer(run, color, ink.outline, {0, -ink.outline * kOutlineDrop});
    }
    writeLayer(run, ink.color, 0, {});
}

void Painter::applyState() {
    list_.style.transform = state.matrix;
    // The style stays on the list between draws, so an earlier object's clip has to be cleared.
    list_.style.clip.reset();
    if (state.clip) list_.style.clip = {state.clip->min, state.clip->max};
}

Color Painter::shade(Color color) const {
    const float brightness = math::dot(render::rgbOf(color), kBrightness);
    return math::lerp(color, {brightness, brightness, brightness, color.a}, state.grey) * state.tint;
}

Vec2 Painter::snapToPixel(Vec2 point) const {
    // Text that is being scaled or turned is not snapped, since rounding would make it jitter from
    // pixel to pixel.
    const bool atRest = std::abs(state.matrix[0].x - pixelsPerUnit_) < kScaleTolerance;
    if (!onScreen_ || !atRest) return point;
    const Vec2 pixel = state.matrix * Vec4(point, 0, 1);
    // At 2 pixels per unit, a point that lands on pixel 10.3 moves by -0.3 / 2 = -0.15 units.
    return point + (glm::round(pixel) - pixel) / pixelsPerUnit_;
}

void Painter::writeLayer(const GlyphRun& run, Color color, float outline, Vec2 shift) {
    const float exactSize = run.fontSize * pixelsPerUnit_;
    const int pixelSize = math::clamp(math::roundToInt(exactSize), 1, kLargestGlyph);
    // Up to the limit, a glyph pixel covers exactly one screen pixel, even where the size was
    // rounded. Beyond it, the glyph is made at 300 pixels and stretched to the font size.
    const float unitsPerPixel = exactSize > kLargestGlyph ? run.fontSize / kLargestGlyph : 1 / pixelsPerUnit_;
    const Color shaded = shade(color);
    GlyphAtlas& atlas = systemOf<GlyphAtlas>();
    for (const GlyphRun::Glyph& glyph : run.glyphs) {
        const GlyphAtlas::Entry& entry = atlas.find(run.face, glyph.index, pixelSize, outline / unitsPerPixel);
        if (!entry.page) continue;
        // The shift is rounded to whole glyph pixels, so that the outline stays on the same pixel
        // grid as the letters.
        const Vec2 origin = snapToPixel(glyph.origin) + glm::round(shift / unitsPerPixel) * unitsPerPixel;
        const render::Area area{origin + entry.pixels.min * unitsPerPixel, origin + entry.pixels.max * unitsPerPixel};
        list_.addRectangle(entry.page, area, shaded, entry.uv);
    }
}

}  // namespace ui
