#pragma once

#include "platform/core/describe.h"

namespace anim {

class Animator;

/// Takes the root motion of the animator on its object, which then never moves the object itself.
class RootMotionListener {
public:
    virtual ~RootMotionListener() = default;

    /// Each frame, while enabled. Read the animator's `deltaPosition`, `rootPosition` and `rootRotation` here.
    virtual void onRootMotion() = 0;
};

/// Sets the hand and head goals of the animator on its object.
class IkListener {
public:
    virtual ~IkListener() = default;

    /// Each time the figure was posed, while enabled. A goal that is not set again has no effect.
    virtual void onIk() = 0;
};

/// Behaviour that a graph attaches to a state. Derive from it with `ASSET(Name, anim::StateHook)`.
class StateHook : public Asset {
public:
    /// The state has stopped playing: it was replaced, or the fade out of it is over.
    virtual void onStateExit(Animator& animator) = 0;

    DESCRIBED_DATA(StateHook);
};

}  // namespace anim
