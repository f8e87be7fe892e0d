/*
 * Small components for remains, bullets, pickups and vehicle links, which do their work when
 * enabled or touched. Two free functions serve other code as well: one leads from a collider to
 * whatever can be hit behind it, the other takes a pickup out of play.
 */
#include "openworld/people/enemy_parts.h"

#include "openworld/hero/hero.h"
#include "openworld/people/enemy.h"

COMPONENT(KRV_Ai_Die, Component) {
    FIELDS(Traffic, Main, Body, _M2B, _Die, _Fire_Obj, _Web_Obj, body);
    OPERATIONS(Btn_Fire, Btn_Web);
}

void KRV_Ai_Die::onEnable() {
    if (Traffic) return;
    hide(Body);
    show(Main);
    // Both timers start here, so _Die also counts from enabling and not from the change: with 3
    // and 10, the second look lasts 7 seconds.
    callAfter(_M2B, &KRV_Ai_Die::chg);
    callAfter(_Die, &KRV_Ai_Die::tsk);
}

void KRV_Ai_Die::chg() {
    hide(Main);
    show(Body);
}

COMPONENT(KRV_Ai_Bullet, Component) { FIELDS(_This, Bullut, _Rb, _Force, _Destroy); }

void KRV_Ai_Bullet::onEnable() {
    if (!Bullut) return;
    _Rb->addForce(_This->forward() * _Force);
    destroy(object(), _Destroy);
}

COMPONENT(KRV_Ai_Collector, Component) { FIELDS(_tpc_obj, Player); }

void KRV_Ai_Collector::onEnable() {
    _tpc_obj = TPC_Obj::_tpc_obj;
    Player = true;
}

void KRV_Ai_Collector::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("dollor")) {
        _tpc_obj->Btn_Trigger_Dollor();
    } else if (other.hasTag("coin")) {
        _tpc_obj->Btn_Trigger_Coin();
    } else if (other.hasTag("Health")) {
        _tpc_obj->Btn_Trigger_Health();
    } else {
        // Anything without one of the three tags must leave here, or the line below would destroy
        // it.
        return;
    }
    consumePickup(other.object());
}

COMPONENT(KRV_Ai_Collider, Component) { FIELDS(Ai_Collider, KRV_AI_Emy); }

Ref<Object> targetBehind(const physics::Collider& collider) {
    if (collider.hasTag("Human")) return collider.object();
    if (!collider.hasTag("Vehicle")) return nullptr;
    const Ref<KRV_Ai_Collider> link = collider.sibling<KRV_Ai_Collider>();
    // A vehicle whose link is absent, switched off or empty gives null just as a wall does, so
    // callers need a single test.
    return link && link->Ai_Collider && link->KRV_AI_Emy ? &link->KRV_AI_Emy->object() : nullptr;
}

void consumePickup(Object& pickup) {
    hide(pickup);
    destroy(pickup);
}
