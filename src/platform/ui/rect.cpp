/*
 * Places an anchored rectangle and keeps it in step with its object, its parent's area and its own
 * fields. `layOut` derives the anchor point, writes anchor point plus offset as the object's local
 * position and hands the size to `resize`, which lays out the rectangles below when the area
 * changed. Other code may move the object at any time, so `placed` remembers the position last
 * accepted here, and `adoptMove` turns a differing one into a new offset.
 */
#include "platform/ui/rect.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/routing/router.h"

COMPONENT(ui::Rect, Component) {
    FIELDS(anchorMin, anchorMax, pivot, offset, size, opacity, clips, placed);
    OPERATIONS(anchoredPosition, setAnchoredPosition);
}

namespace ui {
namespace {

/// The camera through which an object's canvas is seen; absent for an overlay.
Ref<render::Camera> cameraOf(const Object& object) {
    const Canvas* canvas = Canvas::rootOf(object);
    return canvas && canvas->space == Canvas::Space::World ? render::Camera::main() : nullptr;
}

}  // namespace

Vec2 Rect::anchoredPosition() const { return wasMoved() ? Vec2(object().localPosition()) - anchorPoint_ : offset; }

void Rect::setAnchoredPosition(Vec2 position) {
    offset = position;
    // Accepts the present position, so that the `adoptMove` inside `layOut` keeps the new offset
    // instead of deriving one from an earlier move.
    placed = object().localPosition();
    layOut();
}

void Rect::setExtraSize(Vec2 extra) {
    size = extra;
    layOut();
}

void Rect::setAnchors(Vec2 min, Vec2 max) {
    // Has to precede the change: an outside move is measured from the old anchor point, and that
    // offset then holds for the new one.
    adoptMove();
    anchorMin = min;
    anchorMax = max;
    layOut();
}

void Rect::setPivot(Vec2 fraction) {
    adoptMove();
    pivot = fraction;
    layOut();
}

void Rect::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    size = {};
    setAnchoredPosition({});
}

Area Rect::screenArea() const {
    const Vec2 first = localToScreen(area_.min);
    Area box{first, first};
    for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // A rotated or tilted rectangle can have its extremes at any corner, so all four are
        // measured.
        const Vec2 pixel = localToScreen(area_.at(corner));
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box;
}

Vec2 Rect::screenToLocal(Vec2 pixel) const {
    const Ref<render::Camera> camera = cameraOf(object());
    if (!camera) return object().pointToLocal(Vec3(pixel, 0));
    const Ray ray = camera->screenRay(pixel);
    const float approach = math::dot(ray.direction, object().forward());
    // The ray runs parallel to the rectangle's plane and has no single meeting point with it; the
    // answer is then the pivot.
    if (approach == 0) return {};
    const float distance = math::dot(object().position() - ray.origin, object().forward()) / approach;
    return object().pointToLocal(ray.at(distance));
}

Vec2 Rect::localToScreen(Vec2 local) const {
    const Vec3 point = object().pointToWorld(Vec3(local, 0));
    const Ref<render::Camera> camera = cameraOf(object());
    return camera ? camera->worldToScreen(point) : point;
}

void Rect::onLoaded() {
    loaded_ = true;
    watchObject();
    layOut();
}

void Rect::onEnable() {
    // The qualified call leaves out overrides of `onLoaded` in derived classes.
    Rect::onLoaded();  // One that code added was never loaded.
    tellGrid();
}

void Rect::onDisable() {
    tellGrid();
    if (scenes::unloading()) systemOf<Router>().releaseAllOn(object());
}

void Rect::onDestroy() { systemOf<Router>().releaseAllOn(object()); }

// With the anchor point at (50, 50) and `placed` at (60, 50), an offset still at (10, 0) was not
// rewritten, so a move is adopted. A new offset of (30, 0) no longer adds up to `placed` and wins
// over the move.
void Rect::onFieldWritten() {
    // A written offset holds over an earlier move of the object; any other field leaves the move standing.
    if (anchorPoint_ + offset == placed) adoptMove();
    setAnchoredPosition(offset);
}

void Rect::onParentChanged() {
    layOut();
    tellGrid();
}

void Rect::layOut() {
    const Area parent = parentArea();
    const Area anchors{parent.at(anchorMin), parent.at(anchorMax)};
    anchorPoint_ = anchors.at(pivot);
    adoptMove();
    placed = anchorPoint_ + offset;
    if (wasMoved()) object().setLocalPosition(Vec3(placed, object().localPosition().z));
    resize(anchors.size() + size);
}

void Rect::resize(Vec2 fullSize) {
    // A size of 100 by 40 with the pivot at (0.5, 0) spans (-50, 0) to (50, 40).
    const Area resized{-pivot * fullSize, (1.0f - pivot) * fullSize};
    // Rectangles below depend on this area alone, not on where the object stands, so a mere move
    // stops here.
    if (resized == area_) return;
    area_ = resized;
    layOutBelow(object());
}

void Rect::layOutBelow(const Object& parent) {
    for (const Object* child : parent.childList()) {
        if (const Ref<Rect> rect = child->get<Rect>()) {
            // It lays itself out in `onLoaded`.
            if (!rect->loaded_) continue;
            // Measured from the child's old anchor point, so that a moved child keeps its distance
            // from the anchor when the parent's size changes.
            rect->adoptMove();
            rect->layOut();
        } else {
            layOutBelow(*child);
        }
    }
}

Area Rect::parentArea() const {
    const Ref<Object> parent = object().parent();
    const Ref<Rect> above = parent ? parent->getInParents<Rect>() : nullptr;
    return above ? above->area_ : Area{};
}

void Rect::adoptMove() {
    offset = anchoredPosition();
    placed = object().localPosition();
}

void Rect::tellGrid() const {
    const Ref<Object> parent = object().parent();
    if (!parent) return;
    if (const Ref<GridLayout> grid = parent->get<GridLayout>()) grid->markStale();
}

}  // namespace ui
