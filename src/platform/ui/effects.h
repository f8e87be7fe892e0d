#pragma once

#include "platform/core/component.h"
#include "platform/ui/styler.h"

// Motion for the eye only. It runs on real time, so also in a pause, and never moves the place that takes a press.
namespace ui {

/// Brings its object in each time it is shown.
class Entrance : public Component, public Styler {
public:
    enum class Kind { Pop, Fade, Left, Right, Top, Bottom };

    Kind kind = Kind::Pop;  ///< The last four name the side from which it slides.
    float seconds = 0.28f;
    float delay = 0;

    void restyle(Style& style) const override;

private:
    void onEnable() override { shownAt_ = timing::realNow(); }

    float shownAt_ = 0;
    DESCRIBED(Entrance);
};

/// Draws the eye by swelling, bobbing, blinking or turning without end.
class Pulse : public Component, public Styler {
public:
    float period = 1.2f;
    float swell = 0;  ///< The largest gain in scale.
    Vec2 bob;         ///< The largest shift.
    float fade = 0;   ///< The largest loss of opacity.
    float spin = 0;   ///< Degrees a second, clockwise.

    void restyle(Style& style) const override;

private:
    DESCRIBED(Pulse);
};

}  // namespace ui
