#pragma once

#include "platform/ui/control.h"

namespace kits {

/// Feeds two named axes with how far a finger moved on it in this frame; they are exactly 0 at rest. Its button is held
/// while a finger is on it, moving or not.
class LookPad : public ui::Control {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    std::string heldButton = "Look";
    float sensitivity = 0.1f;  ///< Of the axes, for each canvas unit.

    void onPointerDrag(const ui::PointerEvent& event) override;
    bool keepsDrags() const override { return true; }

private:
    friend class LookPadReset;

    void onEnable() override;
    void onDisable() override;
    void onHoldBegin(const ui::PointerEvent& event) override;
    void onHoldEnd(const ui::PointerEvent& event) override;
    void feed(Vec2 movement);

    Vec2 movement_;
    DESCRIBED(LookPad);
};

}  // namespace kits
