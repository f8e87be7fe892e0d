#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace audio {
class Source;
}
class TPC_Obj;

/// A trigger that hurts the people and vehicles it touches, with each power whose flag is set.
class TPC_Hit_Box : public Component, public physics::ContactListener {
public:
    Ref<Object> _This;
    Ref<Object> yYy;        ///< The vehicle hit last.
    Ref<audio::Source> ac;  ///< The sound of a blow.
    bool _Hand = false;
    bool _Foot = false;
    bool _Foot_Force = false;
    bool _Web = false;
    bool _Fly = false;
    bool _Fire = false;
    bool _Run = false;
    bool _Ground_Jump = false;
    bool _Air_Jump = false;
    bool _Traffic = false;
    bool _Ai_Player = false;  ///< Has no effect, nor has the next.
    bool _Lazer = false;

    void onTriggerEnter(physics::Collider& other) override;

private:
    void onCreate() override;
    void reportBlow(const Ref<Object>& target, const char* power);

    DESCRIBED(TPC_Hit_Box);
};

/// A web in flight, thrown at the hero's target or else straight ahead. A hit box beside it does the damage.
class _TPC_Web : public Component, public physics::ContactListener {
public:
    Ref<TPC_Obj> _tpc_obj;
    Ref<Object> _This;
    Ref<Object> _Other;     ///< What it touched last.
    Ref<Object> _Emy_Obj;   ///< The target at its launch.
    Vec3 offset{0, 2, 0};   ///< From the target's feet to where it is aimed.
    bool _Emy_Chk = false;  ///< Has no effect.
    float Destroy_Timer = 0;
    float FireForce = 0;
    Ref<physics::SphereCollider> sc;
    Ref<physics::Body> rb;

    void onTriggerEnter(physics::Collider& other) override;

private:
    void onEnable() override;

    DESCRIBED(_TPC_Web);
};
