#pragma once

#include "platform/ui/control.h"

namespace ui {

class Image;
class Rect;

/// A value within a range, shown by a fill and a handle. Not interactable, it is a progress bar.
class Slider : public Control {
public:
    Ref<Image> fillImage;
    Ref<Rect> handle;  ///< Anchored along its parent.
    bool vertical = false;
    bool wholeNumbers = false;
    Bindings onChanged;  ///< Given the new value, whoever changed it.

    float currentValue() const { return value; }
    /// Clamps to the range.
    void setValue(float newValue);
    /// The value as 0..1 of the range.
    float fraction() const { return math::inverseLerp(min, max, value); }
    float minValue() const { return min; }
    float maxValue() const { return max; }
    void setRange(float lowest, float highest);

    void onPointerDrag(const PointerEvent& event) override;
    bool keepsDrags() const override { return true; }

private:
    void onLoaded() override { value = allowed(value); }
    void onEnable() override;
    void onFieldWritten() override;
    void onHoldBegin(const PointerEvent& event) override { onPointerDrag(event); }
    float allowed(float wanted) const;
    void showValue();

    float min = 0;
    float max = 1;
    float value = 0;
    DESCRIBED(Slider);
};

}  // namespace ui
