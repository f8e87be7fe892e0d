#pragma once

#include "platform/core/object.h"

namespace ui {

/// The object of the collider seen at a pixel by the frontmost camera that covers it, or null.
Object* colliderAt(Vec2 pixel);

}  // namespace ui
