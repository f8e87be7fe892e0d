#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

class KRV_AI_Enemy;
class TPC_Obj;

/// What is left of a person or a vehicle. A person's remains change their look once and then go.
class KRV_Ai_Die : public Component {
public:
    bool Traffic = false;  ///< A wreck, which has no timers.
    Ref<Object> Main;      ///< The first look,
    Ref<Object> Body;      ///< and the second.
    float _M2B = 0;        ///< Seconds from the one to the other.
    float _Die = 0;        ///< Seconds of life.
    Ref<Object> _Fire_Obj;
    Ref<Object> _Web_Obj;
    Ref<physics::Body> body;  ///< Has no effect.

    void Btn_Fire() { show(_Fire_Obj); }
    void Btn_Web() { show(_Web_Obj); }

private:
    void onEnable() override;
    void chg();
    void tsk() { destroy(object()); }

    DESCRIBED(KRV_Ai_Die);
};

/// An enemy's bullet.
class KRV_Ai_Bullet : public Component {
public:
    Ref<Object> _This;
    bool Bullut = false;  ///< It flies off when enabled.
    Ref<physics::Body> _Rb;
    float _Force = 0;
    float _Destroy = 0;  ///< Seconds of life.

private:
    void onEnable() override;

    DESCRIBED(KRV_Ai_Bullet);
};

/// A trigger that takes pickups for the hero, as on the vehicle that he drives.
class KRV_Ai_Collector : public Component, public physics::ContactListener {
public:
    Ref<TPC_Obj> _tpc_obj;
    bool Player = false;  ///< True while it is enabled.

    void onTriggerEnter(physics::Collider& other) override;

private:
    void onEnable() override;
    void onDisable() override { Player = false; }

    DESCRIBED(KRV_Ai_Collector);
};

/// Leads from a vehicle's collider to its health.
class KRV_Ai_Collider : public Component {
public:
    bool Ai_Collider = false;  ///< The link is valid.
    Ref<KRV_AI_Enemy> KRV_AI_Emy;

    DESCRIBED(KRV_Ai_Collider);
};

/// The person or the vehicle that a collider belongs to; absent for anything else.
Ref<Object> targetBehind(const physics::Collider& collider);
/// Removes a pickup so that no other collider can take it in the same step.
void consumePickup(Object& pickup);
