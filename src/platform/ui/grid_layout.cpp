/*
 * Places an object's shown children row by row and sizes its own rectangle to match. Enabling
 * arranges at once, while a written field only marks the grid stale until the late frame.
 */
#include "platform/ui/grid_layout.h"

#include "platform/ui/rect.h"

COMPONENT(ui::GridLayout, Component) { FIELDS(cell, spacing, padding, columns, rows); }

namespace ui {

void GridLayout::arrange() {
    stale_ = false;
    const Ref<Rect> own = sibling<Rect>();
    List<Ref<Rect>> cells;
    for (const Object* child : object().childList()) {
        if (const Ref<Rect> rect = child->get<Rect>(); rect && child->shown()) cells.push_back(rect);
    }
    // Divides rounding up: 7 cells in 2 rows need 4 columns. An empty grid still counts as one
    // cell.
    const auto needed = [&](int given) { return std::max(1, (cells.count() + given - 1) / given); };
    const int across = columns > 0 ? columns : needed(std::max(rows, 1));
    const Vec2 pitch = cell + spacing;
    // Each pitch includes a gap, so one is taken off: 3 * 116 - 16 = 332.
    own->setExtraSize(Vec2(across, needed(across)) * pitch - spacing + 2 * padding);

    const Vec2 topLeft{0, 1};
    for (int index = 0; index < cells.count(); ++index) {
        const Vec2 center = Vec2(index % across, index / across) * pitch + cell * 0.5f + padding;
        cells[index]->setAnchors(topLeft, topLeft);
        cells[index]->setPivot({0.5f, 0.5f});
        cells[index]->setExtraSize(cell);
        cells[index]->setAnchoredPosition({center.x, -center.y});
    }
}

void GridLayout::onLateFrame() {
    if (stale_) arrange();
}

}  // namespace ui
