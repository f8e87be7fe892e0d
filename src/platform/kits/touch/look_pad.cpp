/*
 * Adds up the drags of a frame and feeds the sum to two axes. Each drag also lists the pad with a
 * system that feeds zeros at the frame's end, so a resting finger reads as no movement.
 */
#include "platform/kits/touch/look_pad.h"

#include "platform/core/system.h"

COMPONENT(kits::LookPad, ui::Control) { FIELDS(horizontalAxis, verticalAxis, heldButton, sensitivity); }

namespace kits {

/// Brings the pads that moved back to rest, once every component has seen the frame's movement.
class LookPadReset : public System {
public:
    void run(Phase phase) override {
        if (phase != Phase::FrameEnd) return;
        for (const Ref<LookPad>& pad : moved) {
            if (pad) pad->feed({});
        }
        moved.clear();
    }

    List<Ref<LookPad>> moved;
};

SYSTEM(LookPadReset);

void LookPad::onPointerDrag(const ui::PointerEvent& event) {
    if (!running()) return;
    // A drag of 30 at scale 3 and sensitivity 0.1 adds 1.
    feed(movement_ + event.delta / object().worldScale().x * sensitivity);
    // Several drags in a frame list the pad repeatedly, which only repeats the reset.
    systemOf<LookPadReset>().moved.push_back(this);
}

void LookPad::onEnable() {
    Control::onEnable();
    feed({});
}

void LookPad::onDisable() {
    Control::onDisable();
    feed({});
    // Keeps a pad that is disabled under a finger from leaving its button held.
    input::feedButton(heldButton, this, false);
}

void LookPad::onHoldBegin(const ui::PointerEvent& /*event*/) { input::feedButton(heldButton, this, true); }

void LookPad::onHoldEnd(const ui::PointerEvent& /*event*/) { input::feedButton(heldButton, this, false); }

void LookPad::feed(Vec2 movement) {
    movement_ = movement;
    input::feedAxis(horizontalAxis, this, movement.x);
    input::feedAxis(verticalAxis, this, movement.y);
}

}  // namespace kits
