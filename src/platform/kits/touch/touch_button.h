#pragma once

#include "platform/ui/button.h"

namespace kits {

/// A button that, while it is held, holds a named button, pushes a named axis, or both.
class TouchButton : public ui::Button {
public:
    std::string button;
    std::string axis;
    float axisValue = 1;

    /// While off its names read as released, however it is held.
    void setFeeding(bool on);
    bool isFeeding() const { return feeding; }

private:
    void onEnable() override;
    void onDisable() override;
    void onHoldBegin(const ui::PointerEvent& event) override;
    void onHoldEnd(const ui::PointerEvent& event) override;
    void feed();

    bool feeding = true;
    DESCRIBED(TouchButton);
};

}  // namespace kits
