/*
 * Fits overlay canvases to the screen and gives each layer a drawer when it is enabled. layOut
 * chooses by whether the canvas is a root and covers the screen, and keepFitted repeats it when
 * the screen or the pose has changed since the last fit.
 */
#include "platform/ui/canvas.h"

#include <utility>

#include "platform/core/screen.h"
#include "platform/ui/drawing/canvas_drawer.h"
#include "platform/ui/routing/overlays.h"

COMPONENT(ui::Canvas, ui::Rect) { FIELDS(space, order, reference, facesCamera, onTop); }

namespace ui {

Canvas::Canvas() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    size = {};
}

Canvas* Canvas::rootOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* at = &object; at; at = at->parent().get()) {
        if (Canvas* canvas = at->get<Canvas>().get()) root = canvas;
    }
    return root;
}

float Canvas::pixelsPerUnit() const {
    const Vec2 pixels = screen::size();
    // On an upright 720x1440 screen a reference of 1280x720 is taken as 720x1280; the ratios are 1
    // and 1.125, and the smaller lets both sides fit.
    const bool turned = (pixels.y > pixels.x) != (reference.y > reference.x);
    const Vec2 ratio = pixels / (turned ? Vec2(reference.y, reference.x) : reference);
    return std::min(ratio.x, ratio.y);
}

void Canvas::keepFitted() {
    if (coversScreen_ && (fittedScreen_ != screen::size() || fittedPose_ != object().poseVersion())) layOut();
}

bool Canvas::isShowing() const {
    for (const Object* at = &object(); at; at = at->parent().get()) {
        const Ref<Canvas> canvas = at->get<Canvas>();
        if (canvas && !canvas->running()) return false;
    }
    return true;
}

void Canvas::setRank(int rank) { drawer_->sortingOrder = rank; }

void Canvas::onEnable() {
    Rect::onEnable();
    if (!isLayer()) return;
    if (!drawer_) drawer_ = sibling<CanvasDrawer>();
    if (!drawer_) drawer_ = object().add<CanvasDrawer>();
    drawer_->sortingOrder = order;
    if (isOverlay()) systemOf<Overlays>().add(*this);
}

void Canvas::onDisable() {
    Rect::onDisable();
    systemOf<Overlays>().remove(*this);
}

void Canvas::layOut() {
    const bool isRoot = rootOf(object()) == this;
    const bool coveredScreen = std::exchange(coversScreen_, isRoot && space == Space::Overlay);
    // A canvas that covered the screen and now has another above it must drop its old scale before
    // it fills its parent.
    if (coveredScreen && !isRoot) {
        object().setLocalScale(math::kOne);
        stretch();
    } else if (!isRoot) {
        Rect::layOut();
    } else if (!coversScreen_) {
        resize(size);
    } else {
        const Vec2 pixels = screen::size();
        const float scale = pixelsPerUnit();
        const Vec3 above = object().parent() ? object().parent()->worldScale() : math::kOne;
        // The parent's scale is divided out; with a zero in it the old scale stays.
        if (above.x * above.y * above.z != 0) object().setLocalScale(scale / above);
        object().setPose(Vec3(pixels * pivot, 0), math::kNoRotation);
        fittedScreen_ = screen::size();
        // Read after the pose is set, or keepFitted would take this very move for a change and lay
        // out again.
        fittedPose_ = object().poseVersion();
        resize(pixels / scale);
    }
}

}  // namespace ui
