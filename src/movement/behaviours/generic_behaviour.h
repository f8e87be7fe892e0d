#pragma once

#include "movement/behaviours/behaviour_manager.h"

namespace physics {
class CapsuleCollider;
}

/// One way of moving, which the `BehaviourManager` beside it runs while it is in control. Only its subclasses are
/// placed.
class GenericBehaviour : public Component {
public:
    /// Its work of a physics step.
    virtual void LocalFixedUpdate() = 0;
    /// Its work at the end of a frame.
    virtual void LocalLateUpdate() {}
    /// Another behaviour has begun to override this one.
    virtual void OnOverride() {}

    /// Positive, and the same for all behaviours of one class.
    int GetBehaviourCode() const { return behaviourCode; }
    bool AllowSprint() const { return canSprint; }

protected:
    void onCreate() override;

    Ref<physics::Body> body() const;
    Ref<anim::Animator> animator() const;
    Ref<physics::CapsuleCollider> capsule() const;
    /// The direction to the right of a view, level with the ground.
    static Vec3 rightOf(Vec3 forward) { return {forward.z, 0, -forward.x}; }

    static constexpr auto speedFloat = "Speed";  ///< The animator's parameter.

    Ref<BehaviourManager> behaviourManager;
    int behaviourCode = 0;
    bool canSprint = true;
    DESCRIBED(GenericBehaviour);
};

/// The city game's behaviours add nothing to this base.
using GenericBehaviournew = GenericBehaviour;
