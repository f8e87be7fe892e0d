/*
 * Shows the falling hero's height and picks his drag from it at each physics step. Enabling
 * fetches his body, which the steps then write to, and disabling spawns the landing effect unless
 * the scene is being unloaded.
 */
#include "openworld/drop/sky_fall.h"

#include "platform/physics/body.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

/// The drag strictly between two heights.
struct Band {
    float floor;
    float ceiling;
    float drag;
};

std::array<Band, 4> bandsFor(float groundDrag) {
    // With a ground drag of 2 the bands give 3, 1.5, 0.2 and 2 from the top down. At a border such
    // as 77, or above 121, no band matches and the last drag stays.
    return {{{111, 121, groundDrag + 1}, {77, 111, groundDrag - 0.5f}, {16.9f, 77, 0.2f}, {0, 16.9f, groundDrag}}};
}

}  // namespace

COMPONENT(TPC_Air_Ground, Component) {
    FIELDS(Air_Bar, _AG_Slider, _AG_Text, _Max, _Player, _rb, _rb_Org, PRS, Effect);
}

void TPC_Air_Ground::onEnable() {
    show(Air_Bar);
    _rb = _Player->get<physics::Body>();
}

void TPC_Air_Ground::onDisable() {
    if (!scenes::unloading()) spawn(Effect, PRS->position(), math::kNoRotation);
}

void TPC_Air_Ground::onPhysicsStep() {
    _Max = _Player->position().y;
    _AG_Slider->setValue(static_cast<float>(static_cast<int>(_Max)));
    _AG_Text->setText(text::shortest(_AG_Slider->currentValue()) + " Meters");
    for (const Band& band : bandsFor(_rb_Org)) {
        if (band.floor < _Max && _Max < band.ceiling) _rb->drag = band.drag;
    }
}
