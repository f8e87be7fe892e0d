#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace anim {
class Animator;
}

/// The dive that opens some stunt levels: the carrier flies in, the camera slides past it, and the hero jumps.
class DivingCam : public Component {
public:
    Ref<Object> Robot;
    Ref<Object> Spider;
    Ref<Object> man;  ///< The chosen one of the two.
    Ref<Object> landing;
    Ref<Object> ambulance;  ///< The carrier.
    Ref<Object> cam;
    bool forward = false;  ///< The carrier is flying.
    bool left = false;     ///< The camera is sliding.

private:
    void onStart() override;
    void onFrame() override;
    Routine playIntro();

    DESCRIBED(DivingCam);
};

/// On the falling hero: starts the level when he touches down.
class Landing : public Component, public physics::ContactListener {
public:
    Ref<anim::Animator> heroAnim;

private:
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(Landing);
};

/// Shows the chosen hero's figure for the fall.
class Landing_cRS : public Component {
public:
    Ref<Object> Robot;
    Ref<Object> Spider;

private:
    void onCreate() override;

    DESCRIBED(Landing_cRS);
};
