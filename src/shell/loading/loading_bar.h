#pragma once

#include "platform/core/component.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

/// A bar with a percentage that fills from empty each time its panel is shown, and acts once when it is full.
class LoadingBar : public Component {
public:
    Ref<ui::Slider> slider;
    Ref<ui::Text> displayText;
    float Speed = 0;         ///< Added to `currentValue` at each tick.
    float currentValue = 0;  ///< On the scale that `fraction` reads.
    bool check = false;      ///< The bar has acted.

    /// Sets the value, redraws the bar and acts if that fills it.
    void CurrentValue(float value);

protected:
    /// The value at which the bars that tick by delayed call are full.
    static constexpr float kTickedScale = 20000;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    /// How full the bar is at `currentValue`.
    virtual float fraction() const { return currentValue; }
    /// True for a bar that ticks by delayed call, and so stands still at time scale 0; the others tick each frame.
    virtual bool ticksByCall() const { return false; }
    virtual void onAdvanced(float /*filled*/) {}
    virtual void complete() = 0;

private:
    void UpDate();
    void reset();

    DESCRIBED(LoadingBar);
};
