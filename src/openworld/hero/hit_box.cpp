/*
 * Turns trigger contacts into damage, and launches webs. A hit box finds the target behind the
 * collider it touched and passes it to the shared `TPC_Obj`, once for each power flag that is set.
 * A web reads its target from the same `TPC_Obj` when it is enabled, and gets a single push.
 */
#include "openworld/hero/hit_box.h"

#include "openworld/hero/hero.h"
#include "openworld/people/enemy_parts.h"
#include "platform/audio/source.h"

COMPONENT(TPC_Hit_Box, Component) {
    FIELDS(_This, yYy, ac, _Hand, _Foot, _Foot_Force, _Web, _Fly, _Fire, _Run, _Ground_Jump, _Air_Jump, _Traffic);
    FIELDS(_Ai_Player, _Lazer);
}

void TPC_Hit_Box::onCreate() {
    if (!_This) _This = object();
}

void TPC_Hit_Box::onTriggerEnter(physics::Collider& other) {
    const Ref<Object> target = targetBehind(other);
    if (!target) return;
    if (other.hasTag("Vehicle")) yYy = target;
    // These three blows go through `reportBlow`, which also plays the sound and records this box
    // as the current one. The powers below do neither.
    if (_Foot) reportBlow(target, "Kick");
    if (_Foot_Force) reportBlow(target, "Foot_Force");
    if (_Hand) reportBlow(target, "Punch");
    // `_Run` is reported as "Fire", so a box with both `_Fire` and `_Run` reports "Fire" twice for
    // one contact.
    const std::pair<bool, const char*> powers[] = {
        {_Web, "Web"},          {_Fly, "Fly"},         {_Fire, "Fire"}, {_Run, "Fire"}, {_Ground_Jump, "JumpGround"},
        {_Air_Jump, "AirJump"}, {_Traffic, "Traffic"},
    };
    for (const auto& [carried, power] : powers) {
        if (carried) TPC_Obj::_tpc_obj->DisTory_HitBox(target, power);
    }
    if (_Web) destroy(object());
}

void TPC_Hit_Box::reportBlow(const Ref<Object>& target, const char* power) {
    ac->play();
    TPC_Obj::_tpc_obj->_Hit_Box_Now = _This;
    TPC_Obj::_tpc_obj->DisTory_HitBox(target, power);
}

COMPONENT(_TPC_Web, Component) {
    FIELDS(_tpc_obj, _This, _Other, _Emy_Obj, _Emy_Chk, offset, Destroy_Timer, FireForce, sc, rb);
}

void _TPC_Web::onEnable() {
    _This = object();
    _tpc_obj = TPC_Obj::_tpc_obj;
    _Emy_Obj = _tpc_obj->Emy_Near;
    sc->setEnabled(true);
    // The direction is worked out once, so the web does not follow a target that moves later.
    // Normalizing it keeps the push at `FireForce` whatever the distance.
    const Vec3 direction =
        _Emy_Obj ? math::normalized(_Emy_Obj->position() + offset - object().position()) : object().forward();
    rb->addForce(direction * FireForce);
    destroy(object(), Destroy_Timer);
}

void _TPC_Web::onTriggerEnter(physics::Collider& other) {
    _Other = other.object();
    logging::info("Web touched {}", _Other->name());
}
