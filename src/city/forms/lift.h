#pragma once

#include "platform/ui/graphic.h"

namespace city {

/// Colours a button green while it is held, and white otherwise.
void showHeld(const Ref<ui::Graphic>& button, bool held);

/// The up and down buttons of something that flies, and the heights that it keeps to.
struct Lift {
    Ref<ui::Graphic> iUp;
    Ref<ui::Graphic> iDown;
    bool UpLocation = false;  ///< It rises to the cruising height by itself.
    bool Up = false;
    bool Down = false;
    float Up_Speed = 0;
    float Down_Speed = 0;
    float Set_Up_Value = 0;     ///< The cruising height.
    float Set_min_Y_Value = 0;  ///< The lowest that the down button takes it.

    /// 1 is a press of the button that `direction` stands for, and 0 a release.
    void press(bool& direction, int value);
    /// Moves the flyer for one step; true when it is then above the cruising height.
    bool lift(Object& flyer) const;
};

}  // namespace city
