#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace nav {
class Agent;
}

/// The values of the rescuer's animator parameter "CheckUp".
enum class CheckUp { Stand, Kneel, Pump, Rest };

/// What the rescuer holds and carries, and what happens at the triggers that it walks into.
class RobotController : public Component, public physics::ContactListener {
public:
    static inline Ref<RobotController> instance;

    Ref<Object> pos;                ///< Has no effect.
    List<Ref<Object>> Instruments;  ///< The first child of each is its working effect.
    List<Ref<Object>> patient;      ///< The carried casualty, by row.
    Ref<Object> Arrow;
    bool once = false;  ///< Has no effect.

    void setCheckUp(CheckUp pose);
    void CallLevelComplete();

private:
    void onCreate() override { instance = this; }
    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerStay(physics::Collider& other) override;

    void reachWorkPoint(Object& point);
    void reachDropPoint(Object& point);
    void leapIntoCar();
    void takeCar(Object& trigger);

    DESCRIBED(RobotController);
};

/// Hides the ambulance's driver while the rescuer is out of it.
class RoboOD : public Component {
public:
    static void showDriver(bool shown);

private:
    void onCreate() override { showDriver(false); }
    void onEnable() override { showDriver(false); }
    void onDisable() override { showDriver(true); }

    DESCRIBED(RoboOD);
};

/// Walks its navigation agent after an object.
class FollowDestiny : public Component {
public:
    Ref<Object> destiny;
    Ref<nav::Agent> nm;

private:
    void onFrame() override;

    DESCRIBED(FollowDestiny);
};
