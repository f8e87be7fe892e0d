/*
 * Switches a model's physics parts between held and falling, and plays a random scream.
 */
#include "openworld/walkers/ragdoll.h"

#include "platform/audio/source.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"

void setLimp(const Object& top, bool limp) {
    // Kinematic bodies ignore forces, so this holds the limbs in place until they are let go.
    for (const auto& body : top.getAllInChildren<physics::Body>()) body->setKinematic(!limp);
    for (const auto& collider : top.getAllInChildren<physics::Collider>()) collider->setEnabled(limp);
}

void scream(const Object& person, const List<Shared<audio::Sound>>& screams) {
    if (screams.empty()) return;
    audio::Source& voice = *person.get<audio::Source>();
    voice.clip = screams[rng::range(0, screams.count())];
    voice.play();
}
