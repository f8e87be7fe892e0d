#pragma once

#include "platform/ui/graphic.h"

namespace ui {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// UTF-8 text, made smaller where it would not fit its rectangle.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 24;
    bool bold = true;
    bool wraps = false;  ///< Breaks lines at spaces. A "\n" always breaks.
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outline = 0;  ///< The width of a line around the letters, which also drops a little below them.
    Color outlineColor = colors::kBlack;

    void setText(std::string newText) { text = std::move(newText); }
    void paint(Painter& painter, const Area& area) const override;

private:
    DESCRIBED(Text);
};

}  // namespace ui
