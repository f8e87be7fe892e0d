#pragma once

#include "platform/math/vector.h"

/// The surface that the game is drawn on, in pixels, with (0, 0) at the bottom left. It exists without a window too.
namespace screen {

inline constexpr glm::ivec2 kDefaultSize{1280, 720};

glm::ivec2 size();
void setSize(glm::ivec2 size);

}  // namespace screen
