#pragma once

#include "platform/render/texture.h"

namespace render {

/// The next smaller level of a mipmap chain: half as wide and high, at least 1 by 1, each pixel the mean of the two by
/// two above it. An odd side leaves out its last row or column; a side of one pixel stays one.
Bitmap halved(const Bitmap& level);

}  // namespace render
