#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace ui {

/// How an object and all below it are drawn, apart from where they are: presses and positions ignore it.
struct Style {
    Vec2 shift;
    float scale = 1;  ///< About the centre.
    float turn = 0;   ///< Degrees clockwise, about the centre.
    Color tint;
    float grey = 0;  ///< How much of the colour is taken out, 0..1.
};

/// A component that changes its object's style. It is asked only when a frame is drawn.
class Styler {
public:
    virtual ~Styler() = default;

    virtual void restyle(Style& style) const = 0;
};

}  // namespace ui
