#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace kits {
class Traffic;
}

/// A wreck, thrown and spun as it appears.
class Deadbody : public Component {
public:
    float DestroyTime = 10;  ///< 0 leaves it for good.
    Vec3 Direction{0.1f, 1, 0.15f};
    bool AddRandomForce = true;
    float RandomMinForce = 50, RandomMaxForce = 100;
    bool AddRandomTouque = true;
    float MinTorque = 50, MaxTorque = 100;

private:
    void onStart() override;

    DESCRIBED(Deadbody);
};

/// A creature that runs at the player for a few seconds, and is gone when it reaches him.
class DestroyAnimal : public Component, public physics::ContactListener {
public:
    bool x_X_x = false;  ///< It runs at `Point` instead.
    Ref<Object> Point;
    float moveSpeed = 0;

private:
    void onEnable() override;
    void onPhysicsStep() override;
    void onTriggerEnter(physics::Collider& other) override;
    void desit() { destroy(object()); }

    Ref<Object> target_;
    DESCRIBED(DestroyAnimal);
};

/// Clears away the robots that enter it, or takes its own car out of the traffic when another runs into it.
class RemoveTraffic : public Component, public physics::ContactListener {
public:
    bool Robot = false;
    Ref<kits::Traffic> trafficManager;

    void my_WebCall();

private:
    void onCreate() override;
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(RemoveTraffic);
};

/// Stands wherever the robot is, or else the vehicle.
class SpawnerPositions : public Component {
public:
    Ref<Object> Robot;
    Ref<Object> Vehicle;

private:
    void onLateFrame() override;

    DESCRIBED(SpawnerPositions);
};
