/*
 * Keeps the state of two lift buttons in a pair of flags and turns them into vertical movement.
 * `press` changes and colours, `lift` reads.
 */
#include "city/forms/lift.h"

namespace city {

void showHeld(const Ref<ui::Graphic>& button, bool held) {
    if (button) button->color = held ? colors::kGreen : colors::kWhite;
}

void Lift::press(bool& direction, int value) {
    if (value != 0 && value != 1) return;
    if (value == 0) Up = Down = false;
    direction = value == 1;
    // The comparison is by address, so `direction` must be `Up` or `Down` of this same object.
    showHeld(iUp, direction && &direction == &Up);
    showHeld(iDown, direction && &direction == &Down);
}

bool Lift::lift(Object& flyer) const {
    const float start = flyer.position().y;
    float height = start;
    if (Up) height += Up_Speed * timing::delta();
    // The limit is checked before the step, so the last step may end just below it.
    if (Down && height >= Set_min_Y_Value) height -= Down_Speed * timing::delta();
    if (UpLocation && height <= Set_Up_Value) height += 2 * Up_Speed * timing::delta();
    if (height != start) flyer.moveBy(math::kUp * (height - start));
    return height > Set_Up_Value;
}

}  // namespace city
