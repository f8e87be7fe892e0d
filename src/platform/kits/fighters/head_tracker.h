#pragma once

#include "platform/animation/listeners.h"
#include "platform/core/component.h"

namespace kits {

/// Turns a fighter's head to the target of its `FighterBrain`. It belongs on the animator's object.
class HeadTracker : public Component, public anim::IkListener {
public:
    float bodyWeight = 0.3f;  ///< The part of the turn that the chest takes.

private:
    void onIk() override;

    float weight_ = 0;
    Vec3 lookedAt_;
    DESCRIBED(HeadTracker);
};

}  // namespace kits
