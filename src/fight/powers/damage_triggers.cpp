/*
 * Turns trigger contacts into strikes: the subclasses choose by tag whom they hit, and
 * DamageTrigger::strike() signs the attack with its own object and passes it on. For the enemy
 * triggers the result decides on logging, and on ending a stone in flight. NetMeshOff stands apart
 * and ends an enemy's stun.
 */
#include "fight/powers/damage_triggers.h"

#include "fight/enemies/enemy_ai.h"

namespace {

constexpr float kFlightSeconds = 2;

void logContact(const physics::Collider& other) { logging::info("Colision Obje {}", other.object().name()); }

}  // namespace

COMPONENT(DamageTrigger, Component) { FIELDS(damage); }

bool DamageTrigger::strike(const physics::Collider& other) {
    damage->inflictor = object();
    return fight::strike(other.object(), damage);
}

COMPONENT(Throwstone, DamageTrigger) { FIELDS(stop, WebShoot, StoneRig, ForceMultiply); }

void Throwstone::onEnable() {
    if (!stop) destroy(object(), kFlightSeconds);
}

void Throwstone::onFrame() {
    if (!stop) StoneRig->addForce(object().forward() * ForceMultiply);
}

void Throwstone::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Enemy")) return;
    // The net goes on before the strike is tried, so an enemy that cannot be struck is still tied
    // up.
    if (const Ref<EnemyAI> enemy = other.sibling<EnemyAI>(); enemy && WebShoot) enemy->WebMeshOn();
    if (!strike(other)) return;
    logContact(other);
    if (!stop) destroy(object());
}

COMPONENT(EDamageProvider, DamageTrigger) { FIELDS(once, Unconcious); }

void EDamageProvider::onTriggerEnter(physics::Collider& other) {
    // The tag is tested first so that other colliders do not use up the flag; an enemy uses it up
    // even when strike() then fails.
    if (other.hasTag("Enemy") && !std::exchange(once, true) && strike(other)) logContact(other);
}

COMPONENT(PDamagrTPalyer, DamageTrigger) {}

void PDamagrTPalyer::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("Player")) strike(other);
}

COMPONENT(NetMeshOff, Component) {
    FIELDS(OffTime, EAI);
    OPERATIONS(MeshOff);
}

void NetMeshOff::MeshOff() {
    if (EAI) EAI->StunOff();
}
