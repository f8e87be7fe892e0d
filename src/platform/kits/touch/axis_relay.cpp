/*
 * Polls its axis each frame and passes the value on only when it differs from the last.
 */
#include "platform/kits/touch/axis_relay.h"

#include "platform/input/input.h"

COMPONENT(kits::AxisRelay, Component) { FIELDS(axis, onChanged); }

namespace kits {

void AxisRelay::onStart() { onChanged.run(value_); }

void AxisRelay::onFrame() {
    const float value = input::axis(axis);
    if (std::exchange(value_, value) != value) onChanged.run(value);
}

}  // namespace kits
