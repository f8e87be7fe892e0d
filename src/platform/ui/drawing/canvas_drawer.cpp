/*
 * Paints one canvas layer by walking its object tree: draw sets the first matrix, then paintTree
 * and paintChildren call each other on the way down. Matrix, tint, grey and clip travel in the
 * painter's state, which children inherit but siblings must not share, so it is put back after
 * each child. An object paints its graphics, then its children, then its key hint.
 */
#include "platform/ui/drawing/canvas_drawer.h"

#include "platform/ui/canvas.h"
#include "platform/ui/drawing/key_hint.h"
#include "platform/ui/graphic.h"
#include "platform/ui/styler.h"

COMPONENT(ui::CanvasDrawer, render::Drawer) {}

namespace ui {
namespace {

/// How far a shadow or an outline may reach beyond its rectangle.
constexpr float kOverhang = 16;

void applyStyle(Painter::State& state, const Object& object, const Area& area) {
    Style style;
    for (const Component* component : object.componentList()) {
        const auto* styler = dynamic_cast<const Styler*>(component);
        if (styler && component->running()) styler->restyle(style);
    }
    state.tint = state.tint * style.tint;
    // Tints multiply down the tree, but the stronger grey wins, so a child is never less grey than
    // its parent.
    state.grey = std::max(state.grey, style.grey);
    if (style.shift == Vec2() && style.scale == 1 && style.turn == 0) return;
    const Vec3 center(area.center(), 0);
    // Scaling and turning happen about the centre of the area: it is moved to the origin first,
    // and back with the shift added.
    state.matrix *= math::compose(center + Vec3(style.shift, 0), math::euler(0, 0, -style.turn), Vec3(style.scale)) *
                    math::compose(-center, math::kNoRotation, math::kOne);
}

void paintTree(Painter& painter, const Object& object, Area area);

void paintChildren(Painter& painter, const Object& object, const Area& area) {
    const Painter::State outer = painter.state;
    for (const Object* child : object.childList()) {
        if (!child->active()) continue;
        const Ref<Canvas> canvas = child->get<Canvas>();
        // A nested canvas with an order is a layer with its own drawer, and would be painted twice
        // if it were not skipped here.
        if (canvas && (!canvas->running() || canvas->order != 0)) continue;
        painter.state.matrix *= math::compose(child->localPosition(), child->localRotation(), child->localScale());
        paintTree(painter, *child, area);
        painter.state = outer;
    }
}

/// The painter's matrix is already the object's; `area` is the one it takes if it has no rectangle.
void paintTree(Painter& painter, const Object& object, Area area) {
    Painter::State& state = painter.state;
    const Ref<Rect> rect = object.get<Rect>();
    if (rect) {
        area = rect->area();
        state.tint.a *= rect->opacity;
    }
    applyStyle(state, object, area);
    // As tints multiply, nothing below an alpha of 0 could show either.
    if (state.tint.a <= 0) return;

    const Area pixels = area.transformed(state.matrix);
    // Being out of sight skips only the object's own graphics and hint. Its children are still
    // visited, as they may lie outside its area.
    const bool inSight = !area.empty() && (!state.clip || !pixels.grown(kOverhang).within(*state.clip).empty());
    for (const Component* component : object.componentList()) {
        const auto* graphic = inSight && component->running() ? dynamic_cast<const Graphic*>(component) : nullptr;
        if (graphic) graphic->paint(painter, area);
    }
    // Set after the object's own graphics, so it cuts only the children and the key hint. Taking
    // the overlap with the clip from above means it can only shrink.
    if (rect && rect->clips && painter.onScreen()) state.clip = pixels.within(state.clip.value_or(pixels));
    paintChildren(painter, object, area);

    const Ref<Control> control = inSight && input::keyboardInUse() ? object.get<Control>() : nullptr;
    if (control && control->running()) paintKeyHint(painter, *control, area);
}

}  // namespace

bool CanvasDrawer::isOverlay() const {
    const Ref<Canvas> canvas = sibling<Canvas>();
    return canvas && canvas->isOverlay();
}

Bounds CanvasDrawer::bounds() const {
    const Ref<Canvas> canvas = sibling<Canvas>();
    // The reach is the diagonal, so the box does not depend on the rotation: a 3 by 4 canvas at
    // scale 1 has a reach of 5.
    const float reach = canvas ? math::length(canvas->area().size() * Vec2(object().worldScale())) : 0;
    return Bounds::around(object().position(), Vec3(2 * reach));
}

void CanvasDrawer::draw(render::DrawList& list, const render::Viewpoint& from) {
    const Ref<Canvas> canvas = sibling<Canvas>();
    // A canvas that is not a layer is painted by the one above it, even if it still has a drawer
    // from before.
    if (!canvas || !canvas->isLayer() || !canvas->isShowing()) return;
    const bool overlay = canvas->isOverlay();
    Painter painter(list, overlay, overlay ? Canvas::rootOf(object())->pixelsPerUnit() : 1);
    painter.state.matrix = object().worldMatrix();
    if (!overlay && canvas->facesCamera) {
        painter.state.matrix =
            math::compose(object().position(), math::lookRotation(from.forward, from.up), object().worldScale());
    }
    list.style.onTop = canvas->onTop;
    paintTree(painter, object(), canvas->area());
}

}  // namespace ui
