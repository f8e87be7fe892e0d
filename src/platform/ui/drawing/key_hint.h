#pragma once

#include "platform/ui/control.h"
#include "platform/ui/drawing/painter.h"

namespace ui {

/// Draws a key cap with the control's key on the lower edge of its area, if it has one to show.
void paintKeyHint(Painter& painter, const Control& control, const Area& area);

}  // namespace ui
