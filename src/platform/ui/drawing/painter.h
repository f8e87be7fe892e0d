#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/ui/area.h"

namespace render {
class DrawList;
class Texture;
}  // namespace render

namespace ui {

struct GlyphRun;
struct Shape;

/// What a shape is filled with: a gradient and a picture, both spread over an area.
struct Brush {
    Area area;
    Color from;  ///< At the top, or at the left.
    Color to;
    bool sideways = false;
    const render::Texture* picture = nullptr;
};

/// What glyphs are written with.
struct Ink {
    Color color;
    float outline = 0;
    Color outlineColor = colors::kBlack;
};

/// Turns shapes and glyphs, given in an object's own space, into triangles.
class Painter {
public:
    /// What the objects above have made of the one being painted.
    struct State {
        Mat4 matrix{1};
        Color tint;
        float grey = 0;
        std::optional<Area> clip;  ///< In screen pixels.
    };

    /// `pixelsPerUnit` decides how finely glyphs and curves are made; an object's passing scale does not.
    Painter(render::DrawList& list, bool onScreen, float pixelsPerUnit = 1)
        : list_(list), onScreen_(onScreen), pixelsPerUnit_(pixelsPerUnit) {}

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    bool onScreen() const { return onScreen_; }

    void fill(const Shape& shape, const Brush& brush);
    void write(const GlyphRun& run, const Ink& ink);

    State state;

private:
    void applyState();
    Color shade(Color color) const;
    Vec2 snapToPixel(Vec2 point) const;
    void writeLayer(const GlyphRun& run, Color color, float outline, Vec2 shift);

    render::DrawList& list_;
    bool onScreen_;
    float pixelsPerUnit_;
};

}  // namespace ui
