#pragma once

#include "platform/core/component.h"
#include "platform/kits/tween/ease.h"

namespace kits {

/// Moves, turns or scales its object between two local values while it is enabled, and freezes when disabled.
/// One that plays once disables itself at the end.
class Tween : public Component {
public:
    enum class Property { Position, Rotation, Scale };
    enum class Style { Once, Loop, PingPong };

    Property property = Property::Position;
    Vec3 from;  ///< For a rotation, angles: they may go round more than once.
    Vec3 to;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool realTime = false;  ///< Ignores the time scale.
    Bindings onFinished;

    /// Both enable it and go on from where it stands; one that never ran reverses from `to`.
    void playForward();
    void playReverse();
    /// Goes back to `from`, to play forward after the delay.
    void rewind();

private:
    void onFrame() override;
    void apply() const;

    float phase_ = 0;  ///< 0 at `from` and 1 at `to`; on to 2 on the way back of a ping-pong.
    float waited_ = 0;
    bool begun_ = false;
    bool reversed_ = false;

    DESCRIBED(Tween);
};

}  // namespace kits
