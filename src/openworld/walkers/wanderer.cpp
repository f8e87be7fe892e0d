/*
 * Walks a townsperson between random points and turns him into a ragdoll when a vehicle hits him
 * hard. Each frame the navigation agent supplies a wished velocity, which the character carries
 * out. A deadly hit ends this for good and removes the body after a delay.
 */
#include "openworld/walkers/wanderer.h"

#include "openworld/walkers/character.h"
#include "openworld/walkers/ragdoll.h"
#include "platform/animation/animator.h"
#include "platform/navigation/agent.h"
#include "platform/navigation/surface.h"

namespace {

constexpr float kStandingBelow = 0.1f;
constexpr float kMovePerSpeed = 0.5f;
constexpr float kSearchShareOfTown = 0.01f;
constexpr float kDeadlySpeed = 10;

}  // namespace

COMPONENT(AICharacterControl, Component) {
    FIELDS(agent, character, playerRoot, deathSoundClips, minBoundsPoint, maxBoundsPoint, boundsSize, findTarget);
    OPERATIONS(MuckAbout, GetRandomTargetPoint, DisableRagdoll);
}

void AICharacterControl::onStart() {
    agent = object().getInChildren<nav::Agent>();
    character = sibling<ThirdPersonCharacter>();
    agent->turnsObject = false;
}

void AICharacterControl::onFrame() {
    if (!agent->enabled() || agent->pathPending()) return;
    MuckAbout();
    const bool underWay = agent->remainingDistance() > agent->stoppingDistance;
    character->Move(underWay ? agent->desiredVelocity() * kMovePerSpeed : math::kZero, false, false);
}

void AICharacterControl::MuckAbout() {
    // A wished speed near zero covers both arriving and having no route, so either one draws a new
    // point.
    if (math::length(agent->desiredVelocity()) < kStandingBelow) agent->setDestination(GetRandomTargetPoint());
}

Vec3 AICharacterControl::GetRandomTargetPoint() {
    // A negative size means that the town has not been measured yet; it is done once and kept.
    if (boundsSize < 0) {
        const Bounds town = nav::bounds();
        minBoundsPoint = town.min;
        maxBoundsPoint = town.max;
        boundsSize = math::distance(town.min, town.max);
    }
    const Vec3 drawn{rng::range(minBoundsPoint.x, maxBoundsPoint.x), rng::range(minBoundsPoint.y, maxBoundsPoint.y),
                     rng::range(minBoundsPoint.z, maxBoundsPoint.z)};
    // An agent ignores a destination that is not finite.
    return nav::sample(drawn, boundsSize * kSearchShareOfTown).value_or(Vec3(math::kInfinity));
}

// By the time a collision is reported the hit has already changed the velocity, so the earlier one
// is kept here.
void AICharacterControl::onPhysicsStep() { velocityBeforeStep_ = sibling<physics::Body>()->velocity; }

void AICharacterControl::onCollisionEnter(const physics::Collision& collision) {
    if (!collision.other.hasTag("Vehicle") || !collision.other.body() || collision.own.isTrigger) return;
    if (math::length(collision.relativeVelocity + velocityBeforeStep_) > kDeadlySpeed) getRunOver();
}

void AICharacterControl::getRunOver() {
    setEnabled(false);
    // The lines below still use this component, so they rely on its removal taking effect later.
    destroy(this);
    // The walker's own body and collider are taken out of play before the limbs are freed, so they
    // do not push against them.
    sibling<physics::Body>()->setKinematic(true);
    sibling<physics::Collider>()->isTrigger = true;
    sibling<anim::Animator>()->setEnabled(false);
    destroy(object().getInChildren<nav::Agent>());
    sibling<ThirdPersonCharacter>()->setEnabled(false);
    DisableRagdoll(true);
    scream(object(), deathSoundClips);
    destroy(object(), kBodyLingers);
}

// True lets the body fall. The limbs are looked for under the second child, so the order of the
// model's children matters.
void AICharacterControl::DisableRagdoll(bool active) {
    playerRoot = object().child(1);
    setLimp(*playerRoot, active);
}
