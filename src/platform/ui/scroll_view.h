#pragma once

#include "platform/ui/control.h"
#include "platform/ui/rect.h"

namespace ui {

/// Lets a drag or the mouse wheel move a larger child behind its own rectangle, which should clip.
/// The content may also be moved from outside; it is kept within its limits.
class ScrollView : public Control {
public:
    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;

    /// Moves the content by canvas units, as far as it can go.
    void scrollBy(Vec2 distance);
    /// Brings an object of the content as near to the middle as it can.
    void centerOn(Ref<Object> target);
    /// Moves the content the least distance that shows all of an object of it, as far as it can go.
    void bringIntoView(Ref<Object> target);
    void turnWheel(float notches);

    void onPointerDrag(const PointerEvent& event) override;
    bool keepsDrags() const override { return true; }

private:
    void onLateFrame() override;
    void onHoldBegin(const PointerEvent& /*event*/) override { velocity_ = {}; }

    Vec2 velocity_;
    Vec2 dragged_;  ///< In this frame.
    DESCRIBED(ScrollView);
};

}  // namespace ui
