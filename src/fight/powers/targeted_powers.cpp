/*
 * Supplies the steps from which the derived powers are built. A power first calls
 * NearbyEnemyDown_Custom(), which leaves its choice in NearEnemy; face(), enter() and trigger()
 * then start it, and dashToEnemy() or markPointNear() work from that same choice. enter() and
 * leave() form a pair: the first takes the hero out of reach, and the second must follow to make
 * it hittable again.
 */
#include "fight/powers/targeted_powers.h"

#include <algorithm>

#include "fight/enemies/enemy_ai.h"
#include "fight/enemies/enemy_manager.h"
#include "fight/fighters/unit_animator.h"
#include "fight/hero/movement.h"
#include "platform/kits/tween/tween.h"
#include "platform/physics/queries.h"

namespace {

constexpr float kReach = 10;
constexpr float kShotSeconds = 1;
constexpr float kDashSeconds = 0.3f;
constexpr float kBlowAfter = 0.28f;
constexpr float kBodyRadius = 0.4f;
constexpr float kChestHeight = 1;

/// How far along `offset` from `from` a fighter's body can go before it meets a wall or a closed gate.
float clearShare(Vec3 from, Vec3 offset) {
    const float length = math::length(offset);
    // Guards the divisions by length below.
    if (length <= 0) return 1;
    const physics::Filter walls(LayerMask::only(layers::kDefault), physics::Triggers::Skip);
    // The ray runs a body's radius past the goal, since a wall just behind it would still leave no
    // room to stand.
    const physics::Hit wall =
        physics::raycast(from + math::kUp * kChestHeight, offset / length, length + kBodyRadius, walls);
    // For an offset of 0.75 and a wall 0.85 away, 0.45 is free, a share of 0.6. A wall nearer than
    // the radius gives 0, so the point stays at the start and never moves backward.
    return wall ? std::max(0.0f, wall.distance - kBodyRadius) / length : 1;
}

}  // namespace

COMPONENT(TargetedPowers, Component) {
    FIELDS(State, PowersOnTime, PlayerInsideDP, dummyObj, AgainClick, OnBack, NearEnemy, MinDistance);
    OPERATIONS(NearbyEnemyDown_Custom, DamageProvider, PowersInteractible, IdleNow);
}

bool TargetedPowers::NearbyEnemyDown_Custom() {
    NearEnemy = nullptr;
    // Starting from the reach makes one comparison do both jobs: an enemy at exactly 10 is
    // refused, and of two at equal distance the first in the list is kept.
    MinDistance = kReach;
    for (const Ref<Object>& enemy : *EnemyManager::activeEnemies) {
        const Ref<EnemyAI> mind = enemy && enemy->active() ? enemy->get<EnemyAI>() : nullptr;
        if (!mind || fight::isKnockedDown(mind->enemyState) || !mind->isRendering) continue;
        const float distance = math::distance(State->object().position(), enemy->position());
        if (distance >= MinDistance) continue;
        MinDistance = distance;
        NearEnemy = enemy;
    }
    return static_cast<bool>(NearEnemy);
}

void TargetedPowers::setButtonsLive(bool live) const {
    for (const Ref<ui::Button>& button : buttons()) {
        // A hero may lack some of the buttons.
        if (button) button->interactable = live;
    }
}

void TargetedPowers::face(const Object& enemy) {
    OnBack = State->flipTowards(enemy);
    if (OnBack) State->PlayerMov->TurnToCurrentDirectionCustome();
}

void TargetedPowers::trigger(const char* name) const { State->animator->SetAnimatorTrigger(name); }

void TargetedPowers::enter(UNITSTATE state) const {
    State->playerState->SetState(state);
    State->animator->LayerChange(UnitAnimator::kOutOfReach);
}

void TargetedPowers::leave(bool inPowerState) const {
    // Done before the state is looked at, so the hero becomes hittable again even when its state
    // has changed.
    State->animator->LayerChange(UnitAnimator::kHittable);
    if (!inPowerState) return;
    State->playerState->SetState(UNITSTATE::IDLE);
    logging::info("WebReach Stat False");
}

bool TargetedPowers::shoot(UNITSTATE state) {
    if (fight::isKnockedDown(State->state()) || State->state() == state) return false;
    // Uses the hero's own search and NearEnemy, not this component's, so a target already chosen
    // here is left alone. With no enemy near, the shot goes the way the hero faces.
    if (State->NearbyEnemyDown_Custom()) face(*State->NearEnemy);
    enter(state);
    trigger("WebShoot");
    callAfter(kShotSeconds, &TargetedPowers::IdleNow);
    return true;
}

Vec3 TargetedPowers::markPointNear(const Object& anchor, float along) const {
    const Vec3 toEnemy = math::normalized(NearEnemy->position() - State->DirectionChecking->position());
    // The sign of `along` picks the side. For an enemy at x = 5 with the hero on its left, -0.75
    // gives x = 4.25, just short of it; a positive value from the hero's position lands in front
    // of the hero.
    const Vec3 offset(toEnemy.x > 0 ? along : -along, toEnemy.y, toEnemy.z);
    // A point inside or behind a wall would leave whoever is moved there shut out of the fight.
    const Vec3 point = anchor.position() + offset * clearShare(anchor.position(), offset);
    dummyObj->setPosition(point);
    return point;
}

Routine TargetedPowers::dashToEnemy() {
    kits::tween::move(State->object(), markPointNear(*NearEnemy, -kArmsLength), kDashSeconds);
    // Ends 0.02 seconds before the movement does, so the caller's blow starts as the hero arrives.
    // NearEnemy is empty from then on, and callers must not use it after the wait.
    co_await until::seconds(kBlowAfter);
    NearEnemy = nullptr;
}
