/*
 * Keeps a list of the tagged objects inside a trigger, remembers the latest to enter, and writes 0
 * to the WeakAttackT setting when the lock is let go, or asked for while nobody is current.
 */
#include "traversal/ropes/near_enemies.h"

#include "platform/services/settings.h"

COMPONENT(close_Emy, Component) {
    FIELDS(enemyTag, Player, ce_mi_Dst, ce_mx_Dst, ce_Current, enemy);
    OPERATIONS(eLock_On, eLock_Off);
}

void close_Emy::releaseLock() { settings::setInt("WeakAttackT", 0); }

void close_Emy::eLock_On() {
    if (!ce_Current) releaseLock();
}

void close_Emy::onTriggerEnter(physics::Collider& other) {
    // The list check keeps an object with several colliders from being entered twice.
    if (!other.hasTag(enemyTag) || enemy.contains(other.object())) return;
    ce_Current = other.object();
    ce_mi_Dst = math::distance(ce_Current->position(), object().position());
    enemy.push_back(ce_Current);
}

void close_Emy::onTriggerExit(physics::Collider& other) {
    enemy.remove(other.object());
    if (ce_Current.get() == &other.object()) ce_Current = nullptr;
}
