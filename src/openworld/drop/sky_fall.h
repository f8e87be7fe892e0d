#pragma once

#include "platform/core/component.h"

namespace physics {
class Body;
}
namespace ui {
class Slider;
class Text;
}  // namespace ui

/// Enabled while the hero falls from the plane: shows his height, sets his drag by it, and marks the landing.
class TPC_Air_Ground : public Component {
public:
    Ref<Object> Air_Bar;
    Ref<ui::Slider> _AG_Slider;
    Ref<ui::Text> _AG_Text;
    float _Max = 0;  ///< The height last read.
    Ref<Object> _Player;
    Ref<physics::Body> _rb;
    float _rb_Org = 0;  ///< His drag on the ground.
    Ref<Object> PRS;    ///< Where `Effect` appears.
    Ref<Object> Effect;

private:
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;

    DESCRIBED(TPC_Air_Ground);
};
