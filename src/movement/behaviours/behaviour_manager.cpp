/*
 * Decides which movement behaviour runs in each physics step and late frame. Input is read and
 * passed to the animator once a frame; the steps then go to the overriding behaviours if there are
 * any, and otherwise to the subscribed ones whose code is current. A temporary lock puts the
 * current behaviour back in charge even while others override. If nothing is in control, the
 * manager itself restores gravity and keeps the character upright.
 */
#include "movement/behaviours/behaviour_manager.h"

#include <algorithm>

#include "movement/behaviours/generic_behaviour.h"
#include "platform/physics/queries.h"

namespace {
constexpr float kAxisDamping = 0.1f;
constexpr float kGroundReach = 0.2f;
constexpr float kNoDirection = 1e-10f;
}  // namespace

COMPONENT(BehaviourManager, Component) {
    FIELDS(playerCamera, h, v, sprint, currentBehaviour, defaultBehaviour, behaviourLocked, lastDirection, rBody, anim);
    OPERATIONS(IsGrounded, IsMoving, IsSprinting);
}

void BehaviourManager::onCreate() {
    rBody = sibling<physics::Body>();
    anim = sibling<::anim::Animator>();
    if (const auto collider = sibling<physics::Collider>()) colExtents = collider->bounds().extents();
}

void BehaviourManager::onFrame() {
    readInput();

    anim->dampFloat(hFloat, h, kAxisDamping, timing::delta());
    anim->dampFloat(vFloat, v, kAxisDamping, timing::delta());
    anim->setBool(groundedBool, IsGrounded());
}

void BehaviourManager::onPhysicsStep() {
    // An override makes dispatch return false, so it is checked separately to keep the fallback
    // from working against it.
    if (dispatch(&GenericBehaviour::LocalFixedUpdate) || IsOverriding()) return;
    rBody->useGravity = true;
    Repositioning();
}

void BehaviourManager::onLateFrame() { dispatch(&GenericBehaviour::LocalLateUpdate); }

bool BehaviourManager::dispatch(void (GenericBehaviour::*step)()) {
    // Behaviour codes are positive, so a held lock makes this false and the subscribed behaviours
    // are used.
    const bool overridden = behaviourLocked <= 0 && IsOverriding();
    // A copy, as a step may change who is subscribed or overriding.
    const List<Ref<GenericBehaviour>> candidates = overridden ? overridingBehaviours : behaviours;
    bool ran = false;
    for (const Ref<GenericBehaviour>& behaviour : candidates) {
        if (!behaviour || !(overridden || isInControl(behaviour))) continue;
        ((*behaviour).*step)();
        ran = true;
    }
    return ran && !overridden;
}

bool BehaviourManager::isInControl(const Ref<GenericBehaviour>& behaviour) const {
    return behaviour && behaviour->running() && IsCurrentBehaviour(behaviour->GetBehaviourCode());
}

void BehaviourManager::RegisterBehaviour(int code) {
    // With default 5, code 9 takes control from 5, but code 12 is then ignored until 9
    // unregisters.
    if (currentBehaviour == defaultBehaviour) currentBehaviour = code;
}

void BehaviourManager::UnregisterBehaviour(int code) {
    if (currentBehaviour == code) currentBehaviour = defaultBehaviour;
}

bool BehaviourManager::OverrideWithBehaviour(Ref<GenericBehaviour> behaviour) {
    if (overridingBehaviours.contains(behaviour)) return false;
    // Only the first override displaces the current behaviour, so later ones do not notify it
    // again.
    if (overridingBehaviours.empty()) {
        const auto displaced = std::ranges::find_if(behaviours, [this](const auto& each) { return isInControl(each); });
        if (displaced != behaviours.end()) (*displaced)->OnOverride();
    }
    overridingBehaviours.push_back(behaviour);
    return true;
}

bool BehaviourManager::RevokeOverridingBehaviour(Ref<GenericBehaviour> behaviour) {
    const bool present = overridingBehaviours.contains(behaviour);
    overridingBehaviours.remove(behaviour);
    return present;
}

bool BehaviourManager::IsOverriding(Ref<GenericBehaviour> behaviour) const {
    return behaviour ? overridingBehaviours.contains(behaviour) : !overridingBehaviours.empty();
}

bool BehaviourManager::GetTempLockStatus(int codeIgnoreSelf) const {
    return behaviourLocked != 0 && behaviourLocked != codeIgnoreSelf;
}

void BehaviourManager::LockTempBehaviour(int code) {
    // The first holder keeps the lock until it is released with the same code; requests by others
    // are ignored.
    if (behaviourLocked == 0) behaviourLocked = code;
}

void BehaviourManager::UnlockTempBehaviour(int code) {
    if (behaviourLocked == code) behaviourLocked = 0;
}

bool BehaviourManager::CanSprint() const {
    // One behaviour that forbids sprinting is enough to stop it, even a subscribed one that is not
    // in control.
    const auto allows = [](const Ref<GenericBehaviour>& behaviour) { return !behaviour || behaviour->AllowSprint(); };
    return std::ranges::all_of(behaviours, allows) && std::ranges::all_of(overridingBehaviours, allows);
}

bool BehaviourManager::IsGrounded() const {
    const float radius = colExtents.x;
    // With a radius of 0.3 the sphere's centre starts 0.6 above the object's position and its
    // lowest point 0.3 above. Moving down 0.5, it reaches 0.2 below that position.
    const Vec3 start = object().position() + math::kUp * (2 * radius);
    const physics::Filter ground{physics::kDefaultLayers, physics::Triggers::Skip, &object()};
    return static_cast<bool>(physics::sphereCast(start, radius, -math::kUp, radius + kGroundReach, ground));
}

void BehaviourManager::Repositioning() {
    // Compares the squared length, so directions shorter than 0.00001 count as none and the facing
    // stays as it is.
    if (math::lengthSquared(lastDirection) < kNoDirection) return;
    lastDirection.y = 0;
    turnTowards(lastDirection);
}

void BehaviourManager::turnTowards(Vec3 direction) {
    // Each step covers a share of the angle that is left: at 0.2, a turn of 90 degrees has 72 left
    // after one step and 57.6 after two.
    object().setRotation(math::slerp(object().rotation(), math::lookRotation(direction), turnFactor()));
}
