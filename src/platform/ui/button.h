#pragma once

#include "platform/ui/control.h"
#include "platform/ui/styler.h"

namespace audio {
class Sound;
}

namespace ui {

/// Runs bindings when it is pressed, released and clicked. It sinks while held and is grey while not interactable.
class Button : public Control, public Styler {
public:
    static inline ClassWide<bool> silent;  ///< No button plays its sound.

    Bindings onClick;
    Bindings onPress;
    Bindings onRelease;          ///< Also when it is hidden, or its scene ends, while held.
    Shared<audio::Sound> sound;  ///< Played by a click.
    bool animates = true;        ///< False keeps its look the same in every state.

    /// Does what a click does, if it is active and interactable.
    void click();

    void onPointerClick(const PointerEvent& /*event*/) override { click(); }
    void restyle(Style& style) const override;

protected:
    void onHoldBegin(const PointerEvent& event) override;
    void onHoldEnd(const PointerEvent& event) override;

private:
    float releasedAt_ = -1;
    DESCRIBED(Button);
};

}  // namespace ui
