/*
 * Draws a symbol of the icon font, looking its name up at each paint, so a changed name needs no
 * further step.
 */
#include "platform/ui/icon.h"

#include "platform/ui/drawing/painter.h"
#include "platform/ui/drawing/text_layout.h"

COMPONENT(ui::Icon, ui::Graphic) { FIELDS(icon, outline, outlineColor); }

namespace ui {

void Icon::paint(Painter& painter, const Area& area) const {
    if (const unsigned glyph = fonts::findIcon(icon)) {
        painter.write(layOutIcon(glyph, area), {color, outline, outlineColor});
    }
}

void Icon::onLoaded() {
    // An empty name is allowed and asks for nothing.
    if (!icon.empty()) fonts::requireIcon(icon);
}

}  // namespace ui
