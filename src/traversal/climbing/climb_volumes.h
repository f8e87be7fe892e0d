#pragma once

#include "platform/physics/listeners.h"

class vFreeClimb_KRV;

/// A trigger that ends the climb of an open-world hero who enters it.
class ClimbOffForceFully : public Component, public physics::ContactListener {
public:
    Ref<vFreeClimb_KRV> FreeClimb;  ///< That of the last player to enter.

private:
    void onTriggerEnter(physics::Collider& other) override;
    DESCRIBED(ClimbOffForceFully);
};

/// Marks the edge of a roof. It notes that the player has just left it, and has no other effect.
class my_RopeJumpAtEdge : public Component, public physics::ContactListener {
public:
    bool UpMove = false;
    float UpTimer = 1;
    Ref<physics::Collider> SpiderDetCol;

private:
    void onTriggerExit(physics::Collider& other) override;
    void off() {}
    DESCRIBED(my_RopeJumpAtEdge);
};
