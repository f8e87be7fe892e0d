#pragma once

#include "platform/render/particles.h"

namespace render {

/// One texture that holds all built-in looks, so that most particles of a frame are one draw.
Shared<Texture> particleSheet();
/// Where a look lies on the sheet.
Area sheetArea(ParticleLook look);

}  // namespace render
