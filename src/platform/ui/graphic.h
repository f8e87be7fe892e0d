#pragma once

#include "platform/core/component.h"
#include "platform/ui/area.h"

namespace ui {

class Painter;

/// Something drawn in the rectangle of its object, while it is enabled.
class Graphic : public Component {
public:
    Color color;
    bool blocksPointer = false;  ///< Takes the presses that land on it. True at first for images only.
    float touchMargin = 0;       ///< How far beyond its rectangle it takes them.

    virtual void paint(Painter& painter, const Area& area) const = 0;

private:
    DESCRIBED(Graphic);
};

}  // namespace ui
