/*
 * Splits a fighter into a brain that decides and a control that runs and turns. The brain rethinks
 * weapon, foe and state at intervals of at least 0.15 s, and between those thoughts it goes on
 * facing its foe and attacking. An attack under way holds back thinking, and a stagger holds back
 * everything the brain does in a frame. The control borrows the agent's speed while it is enabled.
 */
#include "platform/kits/fighters/fighter.h"

#include "platform/animation/animator.h"
#include "platform/kits/fighters/weapons.h"
#include "platform/navigation/agent.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"

COMPONENT(kits::FighterControl, Component) { FIELDS(runSpeed, turnSpeed); }

COMPONENT(kits::FighterBrain, Component) { FIELDS(foes, sight, walls, state, target); }

namespace kits {
namespace {

constexpr float kChestHeight = 1.2f;
constexpr float kFacingAngle = 15;
constexpr float kSlowestTurning = 0.2f;
constexpr float kSpeedEasing = 0.1f;
constexpr float kThinkingTime = 0.15f;
constexpr float kClosingShare = 0.85f;  ///< It runs until this far into its reach, so that a step back does not escape.

}  // namespace

Vec3 chestOf(const Object& person) { return person.position() + math::kUp * kChestHeight; }

void FighterControl::onEnable() {
    agent_ = object().getInChildren<nav::Agent>();
    animator_ = object().getInChildren<anim::Animator>();
    // Needs an agent on or below the object. Its former speed is kept so that onDisable can
    // restore it.
    walkingSpeed_ = std::exchange(agent_->speed, runSpeed);
    halt();
}

void FighterControl::onDisable() {
    if (agent_) agent_->speed = walkingSpeed_;
    halt();
}

void FighterControl::runTo(Vec3 point) {
    if (agent_) agent_->setDestination(point);
}

void FighterControl::halt() {
    if (agent_) agent_->clearDestination();
}

bool FighterControl::face(Vec3 point) {
    const Vec3 way = math::flat(point - object().position());
    // Height is ignored, so a foe on a ledge does not tilt the body. Straight above or below there
    // is no direction to turn to, which counts as facing.
    if (way == math::kZero) return true;
    object().setRotation(
        math::rotateTowards(object().rotation(), math::lookRotation(way), turnSpeed * timing::delta()));
    // Within 15 degrees is enough, so an attack can begin before the turn is complete.
    return math::angle(object().forward(), way) < kFacingAngle;
}

void FighterControl::onFrame() {
    if (!agent_) return;
    // When the agent hardly wants to move, the rotation is left alone, so that the brain can turn
    // a standing fighter to its foe.
    if (math::length(agent_->desiredVelocity()) > kSlowestTurning) face(object().position() + agent_->velocity());
    if (animator_)
        animator_->dampFloat("Forward", math::length(agent_->velocity()) / runSpeed, kSpeedEasing, timing::delta());
}

void FighterBrain::onEnable() {
    control_ = sibling<FighterControl>();
    state = State::Searching;
    nextThought_ = 0;
}

void FighterBrain::onDisable() {
    if (control_) control_->halt();
    if (weapon_) weapon_->interrupt();
}

void FighterBrain::stagger(float seconds) {
    if (!running()) return;
    // A new blow restarts the pause and does not add to it: blows at 10.0 and 10.3 with 0.5 s each
    // end it at 10.8.
    staggeredUntil_ = timing::now() + seconds;
    control_->halt();
    if (weapon_) weapon_->interrupt();
}

void FighterBrain::onFrame() {
    if (timing::now() < staggeredUntil_) return;
    const bool busy = weapon_ && weapon_->isAttacking();
    if (!busy && timing::now() >= nextThought_) think();
    // The order matters: busy is tested last, so that the fighter keeps turning to its foe during
    // an attack.
    if (state == State::Attacking && target && control_->face(target->position()) && !busy) weapon_->attack(target);
}

void FighterBrain::think() {
    nextThought_ = timing::now() + kThinkingTime;
    weapon_ = enabledWeapon();
    // A foe that is still active and in sight is kept, even when another has come nearer.
    if (!target || !target->active() || math::distance(target->position(), object().position()) > sight) {
        target = findFoe();
    }
    if (!target || !weapon_) {
        state = State::Searching;
        return control_->halt();
    }
    // With a reach of 2 it runs until 1.7 away, then goes on attacking up to 2, so it does not
    // flicker between the two states at the edge.
    const float reach = weapon_->reach * (state == State::Attacking ? 1 : kClosingShare);
    const Vec3 from = chestOf(object());
    const Vec3 to = chestOf(*target);
    const auto isCovered = [&] {
        const physics::Hit hit = physics::linecast(from, to, {walls, physics::Triggers::Skip, &object()});
        // The line ends at the target's chest and may strike the target's own colliders, which are
        // no cover.
        return hit && !hit.object()->isUnder(*target);
    };
    // The distance comes first, so the line is cast only for a foe within reach.
    state = math::distance(from, to) <= reach && !isCovered() ? State::Attacking : State::Chasing;
    state == State::Attacking ? control_->halt() : control_->runTo(target->position());
}

Ref<Object> FighterBrain::findFoe() const {
    const Vec3 here = object().position();
    Ref<Object> nearest;
    for (const auto& collider : physics::overlapSphere(here, sight, {foes, physics::Triggers::Skip, &object()})) {
        const Ref<physics::Body> body = collider->object().getInParents<physics::Body>();
        // A collider on a limb stands for the whole person: the object of the body above it is the
        // foe, or its own object where there is none.
        Object& foe = body ? body->object() : collider->object();
        if (!nearest || math::distance(foe.position(), here) < math::distance(nearest->position(), here)) nearest = foe;
    }
    return nearest;
}

Ref<Weapon> FighterBrain::enabledWeapon() const {
    // Keeps the current weapon while it stays enabled, even if another is enabled too. Otherwise
    // the first enabled one is taken, or none.
    if (weapon_ && weapon_->enabled()) return weapon_;
    for (const Ref<Weapon>& weapon : object().getAll<Weapon>()) {
        if (weapon->enabled()) return weapon;
    }
    return {};
}

}  // namespace kits
