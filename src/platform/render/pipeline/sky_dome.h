#pragma once

#include "platform/render/pipeline/view.h"
#include "platform/render/sky.h"

namespace render {

/// Adds the sky above the horizon as opaque triangles, the farthest first: gradient, stars, sun and clouds.
void addSky(DrawList& list, const Sky& sky, const View& view, Vec3 toSun, float seconds);

}  // namespace render
