/*
 * Draws a text by laying it out afresh from its fields at each paint; nothing is cached here, so a
 * changed field shows at the next one.
 */
#include "platform/ui/text.h"

#include "platform/ui/drawing/painter.h"
#include "platform/ui/drawing/text_layout.h"

COMPONENT(ui::Text, ui::Graphic) {
    FIELDS(text, fontSize, bold, wraps, align, verticalAlign, outline, outlineColor);
    OPERATIONS(setText);
}

namespace ui {

void Text::paint(Painter& painter, const Area& area) const {
    const TextFormat format{bold ? Face::Bold : Face::Regular, fontSize, wraps, align, verticalAlign};
    painter.write(layOutText(text, format, area), {color, outline, outlineColor});
}

}  // namespace ui
