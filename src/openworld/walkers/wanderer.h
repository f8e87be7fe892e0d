#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace audio {
class Sound;
}
namespace nav {
class Agent;
}
class ThirdPersonCharacter;

/// Walks a person from one random place in town to the next, until a fast vehicle runs him over.
class AICharacterControl : public Component, public physics::ContactListener {
public:
    Ref<nav::Agent> agent;
    Ref<ThirdPersonCharacter> character;
    Ref<Object> playerRoot;  ///< The top of the ragdoll: the object's second child.
    List<Shared<audio::Sound>> deathSoundClips;
    Vec3 minBoundsPoint;  ///< The corners of the navigation mesh.
    Vec3 maxBoundsPoint;
    float boundsSize = -math::kInfinity;
    bool findTarget = false;

    /// Picks a new destination once he has stopped.
    virtual void MuckAbout();
    Vec3 GetRandomTargetPoint();
    /// True lets the ragdoll fall.
    void DisableRagdoll(bool active);

    void onCollisionEnter(const physics::Collision& collision) override;

private:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void getRunOver();

    Vec3 velocityBeforeStep_;

    DESCRIBED(AICharacterControl);
};
