#pragma once

#include "platform/ui/drawing/fonts.h"
#include "platform/ui/text.h"

namespace ui {

/// How a text is to be set.
struct TextFormat {
    Face face = Face::Bold;
    float fontSize = 0;
    bool wraps = false;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
};

/// Glyphs of one face and size, each at its place.
struct GlyphRun {
    /// A glyph and the left end of its baseline.
    struct Glyph {
        unsigned index;
        Vec2 origin;
    };

    Face face = Face::Bold;
    float fontSize = 0;
    std::vector<Glyph> glyphs;
};

/// Sets the text in the area, at a smaller size if it would not fit.
GlyphRun layOutText(std::string_view text, const TextFormat& format, const Area& area);
GlyphRun layOutIcon(unsigned glyph, const Area& area);
/// The width of one line.
float textWidth(std::string_view text, Face face, float fontSize);

}  // namespace ui
