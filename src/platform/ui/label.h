#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace ui {

/// Draws text over everything, for this frame only and without a canvas. Call it from `onFrame` or `onLateFrame`.
/// The place of the text's top-left corner is in pixels from the top-left corner of the screen.
void label(std::string text, Vec2 fromTopLeft, float fontSize = 20, Color color = colors::kWhite);

}  // namespace ui
