/*
 * Moves a content rectangle inside the component's own one. Each movement ends in scrollBy, which
 * keeps the content within its limits. A drag moves the content at once and is also summed up for
 * onLateFrame, which turns it into a speed and lets the content glide after the release. The wheel
 * adds only to that speed.
 */
#include "platform/ui/scroll_view.h"

COMPONENT(ui::ScrollView, ui::Control) {
    FIELDS(content, horizontal, vertical);
    OPERATIONS(centerOn, bringIntoView, scrollBy);
}

namespace ui {
namespace {

constexpr float kWheelStep = 110;
constexpr float kGlideKept = 0.93f;  ///< The share of its speed that gliding content keeps each frame.
constexpr float kRestSpeed = 0.2f;   ///< Canvas units a frame.
constexpr float kDragWeight = 0.5f;  ///< How much the latest frame of a drag counts towards the speed.

}  // namespace

void ScrollView::scrollBy(Vec2 distance) {
    if (!content) return;
    const Area& view = sibling<Rect>()->area();
    const Vec2 place = content->object().localPosition();
    // With a view of 0..100 and content spanning -50..250, toMinEdge is 50 and toMaxEdge is -150,
    // so a distance of 80 is cut to 50. Even a distance of 0 pulls back content that lies outside
    // these limits.
    const Vec2 toMinEdge = view.min - (place + content->area().min);
    const Vec2 toMaxEdge = view.max - (place + content->area().max);
    Vec2 step;
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view stays where it was put.
        const bool scrolls = (axis == 0 ? horizontal : vertical) && toMaxEdge[axis] <= toMinEdge[axis];
        if (scrolls) step[axis] = math::clamp(distance[axis], toMaxEdge[axis], toMinEdge[axis]);
    }
    if (step != Vec2()) content->setAnchoredPosition(content->anchoredPosition() + step);
}

void ScrollView::centerOn(Ref<Object> target) {
    const Vec3 middle = target->pointToWorld(Vec3(target->getInParents<Rect>()->area().center(), 0));
    // A glide still under way would carry the target off again.
    velocity_ = {};
    scrollBy(sibling<Rect>()->area().center() - Vec2(object().pointToLocal(middle)));
}

void ScrollView::bringIntoView(Ref<Object> target) {
    const Area& bounds = target->getInParents<Rect>()->area();
    const auto inView = [&](Vec2 corner) { return Vec2(object().pointToLocal(target->pointToWorld(Vec3(corner, 0)))); };
    const Vec2 low = glm::min(inView(bounds.min), inView(bounds.max));
    const Vec2 high = glm::max(inView(bounds.min), inView(bounds.max));
    const Area& view = sibling<Rect>()->area();
    Vec2 distance;
    for (int axis = 0; axis < 2; ++axis) {
        if (high[axis] > view.max[axis]) distance[axis] = view.max[axis] - high[axis];
        // Tested last, so the low edge wins when the target is larger than the view.
        if (low[axis] + distance[axis] < view.min[axis]) distance[axis] = view.min[axis] - low[axis];
    }
    velocity_ = {};
    scrollBy(distance);
}

void ScrollView::turnWheel(float notches) {
    const float distance = notches * kWheelStep;
    // A notch adds 110 * 0.07 = 7.7 units a frame, which decays to a total of about 100.
    velocity_ = (vertical ? Vec2(0, -distance) : Vec2(distance, 0)) * (1 - kGlideKept) + velocity_;
}

void ScrollView::onPointerDrag(const PointerEvent& event) {
    const Vec2 distance = event.delta / object().worldScale().x;
    dragged_ += distance;
    scrollBy(distance);
}

void ScrollView::onLateFrame() {
    velocity_ = held() ? math::lerp(velocity_, dragged_, kDragWeight) : velocity_ * kGlideKept;
    if (math::length(velocity_) < kRestSpeed) velocity_ = {};
    dragged_ = {};
    // Held content has already been moved by the drag, so only the limits are applied.
    scrollBy(held() ? Vec2() : velocity_);
}

}  // namespace ui
