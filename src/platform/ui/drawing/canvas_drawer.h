#pragma once

#include "platform/render/drawer.h"

namespace ui {

/// Draws the canvas of its object, which adds it.
class CanvasDrawer : public render::Drawer {
public:
    bool isOverlay() const override;
    Bounds bounds() const override;
    void draw(render::DrawList& list, const render::Viewpoint& from) override;

private:
    DESCRIBED(CanvasDrawer);
};

}  // namespace ui
