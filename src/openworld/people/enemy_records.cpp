/*
 * Collects a person's components into plain records and switches whole fighting sets on together.
 * A set must be filled by takeFrom before enable is called on it. Both steps rest on the two
 * templates below, which take any number of parts.
 */
#include "openworld/people/enemy_records.h"

#include "openworld/people/enemy.h"
#include "openworld/traffic/removal.h"
#include "openworld/walkers/character.h"
#include "openworld/walkers/wanderer.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/kits/fighters/fighter.h"
#include "platform/kits/fighters/head_tracker.h"
#include "platform/kits/fighters/weapons.h"
#include "platform/navigation/agent.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"

namespace {

// The type of each reference decides which component is fetched, so a new part needs only a field
// and a place in the argument list, in any order.
template <class... Parts>
void take(const Object& person, Ref<Parts>&... parts) {
    ((parts = person.get<Parts>()), ...);
}

// There is no test for null, so a person must have every part of the set that is enabled.
template <class... Parts>
void enableAll(const Ref<Parts>&... parts) {
    (parts->setEnabled(true), ...);
}

}  // namespace

void AI_KRV::takeFrom(const Object& person) {
    take(person, m_Animator, m_Rigidbody, m_CapsuleCollider, m_NavMeshAgent, m_AICharacterControl,
         m_ThirdPersonCharacter, m_DestroyGameObject, m_KRV_AI_Enemy, m_AudioSource);
}

void MeleeSet::takeFrom(const Object& person) {
    take(person, m_vFSMBehaviourController, m_vMeleeManager, m_vAIHeadtrack, m_vControlAIMelee);
}

void MeleeSet::enable() const {
    enableAll(m_vFSMBehaviourController, m_vMeleeManager, m_vAIHeadtrack, m_vControlAIMelee);
}

void ShooterSet::takeFrom(const Object& person) {
    take(person, m_vFSMBehaviourController, m_vAIShooterManager, m_vAIHeadtrack, m_vControlAIShooter);
}

void ShooterSet::enable() const {
    enableAll(m_vFSMBehaviourController, m_vAIShooterManager, m_vAIHeadtrack, m_vControlAIShooter);
}
