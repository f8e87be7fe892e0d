/*
 * Prepares what the movement behaviours share: the link to the manager beside them, a code derived
 * from the class name, and access to sibling components.
 */
#include "movement/behaviours/generic_behaviour.h"

#include "platform/physics/colliders.h"

namespace {

int positiveHash(std::string_view name) {
    constexpr unsigned kMultiplier = 31;
    constexpr unsigned kRange = 1U << 30;
    unsigned hash = 0;
    for (const char letter : name) hash = hash * kMultiplier + static_cast<unsigned char>(letter);
    // The result lies between 1 and 2 to the power of 30, which leaves 0 free for "no lock". The
    // name "a" hashes to 97 and gives 98.
    return static_cast<int>(hash % kRange) + 1;
}

}  // namespace

COMPONENT(GenericBehaviour, Component) { FIELDS(behaviourCode, canSprint); }

void GenericBehaviour::onCreate() {
    behaviourManager = sibling<BehaviourManager>();
    behaviourCode = positiveHash(componentType().name);
    canSprint = true;
}

Ref<physics::Body> GenericBehaviour::body() const { return sibling<physics::Body>(); }
Ref<anim::Animator> GenericBehaviour::animator() const { return sibling<anim::Animator>(); }
Ref<physics::CapsuleCollider> GenericBehaviour::capsule() const { return sibling<physics::CapsuleCollider>(); }
