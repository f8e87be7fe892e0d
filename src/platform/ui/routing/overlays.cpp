#include "platform/ui/routing/overlays.h"

#include <algorithm>
#include <limits>

SYSTEM(ui::Overlays);

namespace ui {
namespace {

/// The object's place among its siblings, and that of each object above it, from the root down.
std::vector<int> placeInScene(const Object& object) {
    std::vector<int> place;
    for (const Object* at = &object; at; at = at->parent().get()) place.insert(place.begin(), at->siblingIndex());
    return place;
}

}  // namespace

void Overlays::add(Canvas& canvas) {
    canvases_.push_back(&canvas);
    sort();
}

void Overlays::run(Phase phase) {
    if (phase != Phase::Input && phase != Phase::Effects) return;
    for (Canvas* canvas : canvases_) canvas->keepFitted();
    if (!std::ranges::is_sorted(canvases_, {}, &Canvas::order)) sort();
}

void Overlays::sort() {
    std::ranges::stable_sort(canvases_, [](const Canvas* first, const Canvas* second) {
        if (first->order != second->order) return first->order < second->order;
        return placeInScene(first->object()) < placeInScene(second->object());
    });
    // A rank stays as near to the canvas's order as ties allow, so that other overlays can be set between canvases.
    int rank = std::numeric_limits<int>::min();
    for (Canvas* canvas : canvases_) {
        rank = std::max(rank + 1, canvas->order);
        canvas->setRank(rank);
    }
}

}  // namespace ui
