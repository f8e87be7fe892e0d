#pragma once

#include "platform/ui/control.h"
#include "platform/ui/rect.h"

namespace kits {

/// An analogue stick that feeds two named axes. It is fully tilted at the edge of its rectangle.
class Stick : public ui::Control {
public:
    Stick() { directionKeys = true; }

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Ref<ui::Rect> knob;
    float deadZone = 0.08f;

    /// No longer than 1.
    Vec2 tilt() const { return tilt_; }
    /// While off its axes read 0, however it is held.
    void setFeeding(bool on);
    bool isFeeding() const { return feeding; }

    void onPointerDrag(const ui::PointerEvent& event) override;
    bool keepsDrags() const override { return true; }

private:
    void onEnable() override;
    void onDisable() override;
    void onHoldBegin(const ui::PointerEvent& event) override { onPointerDrag(event); }
    void onHoldEnd(const ui::PointerEvent& /*event*/) override { setTilt({}); }
    void setTilt(Vec2 tilt);

    bool feeding = true;
    Vec2 tilt_;
    DESCRIBED(Stick);
};

}  // namespace kits
