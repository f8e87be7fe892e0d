/*
 * Holds the hero's fighting rules: blocking, facing, the search for enemies near by and the
 * countdown shown on power buttons. Input events set the facing while the component is enabled,
 * and onFrame feeds the defend key to Defend. What the hero may do depends on the state in
 * playerState, checked against the lists filled in onCreate. onStart finds the animator, state and
 * body that the per-frame methods use, so those must exist on the hero. The facing lives in
 * currentDirection, and turning the object or telling PlayerMov is a separate step.
 */
#include "fight/hero/combat.h"

#include "fight/enemies/enemy_ai.h"
#include "fight/enemies/enemy_manager.h"
#include "fight/fighters/unit_animator.h"
#include "fight/hero/movement.h"
#include "fight/input/input_manager.h"
#include "platform/physics/queries.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using enum UNITSTATE;

namespace {

constexpr float kGroundMargin = 0.1f;
constexpr float kTurnToShooterPause = 1;

}  // namespace

COMPONENT(PlayerCombat, FighterBody) {
    FIELDS(weaponBone, DirectionChecking, PlayerMov, playerState, PunchCombo, KickCombo, KickCumbo, JumpKickData);
    FIELDS(GroundPunchData, GroundKickData, RunningPunch, RunningKick, blockAttacksFromBehind, comboContinueOnHit);
    FIELDS(resetComboChainOnChangeCombo, invulnerableDuringJump, LookBackEnemyDistance, hitThreshold);
    FIELDS(hitKnockBackForce, GroundAttackDistance, knockdownHitCount, KnockdownStandUpTime, DodgeForceMultiplier);
    FIELDS(hitKnockDownResetTime, knockdownVoiceSFX, hitVoiceSFX, deathVoiceSFX, defenceHitSFX, dropSFX);
    FIELDS(FillParent, CirCularFiller, TimeTxt, TimeToAgainClick, SwordEffect, EffectPos);
    FIELDS(attackNum, lastAttackInput, lastAttackDirection, continuePunchCombo, continueKickCombo, targetHit);
    FIELDS(hitKnockDownCount, itemInRange, currentWeapon, NearEnemy, ClosestEnemy, DistanceMin);
    OPERATIONS(OnInputEvent, OnDirectionInputEvent, Defend, Hit, CheckForHit, Ready, KnockDown, DontDo, Death, Revive);
    OPERATIONS(ItemInRange, ItemOutOfRange, pickupItem, equipWeapon, GetCurrentWeapon, NearbyEnemyDown);
    OPERATIONS(NearbyEnemyDown_Custom, DirectTowardsHit, TurnToDir, IsGrounded, isFacingTarget, GetEnemy);
}

void PlayerCombat::onCreate() {
    instance = this;
    AttackStates = {IDLE, WALK, RUN, JUMPING, PUNCH, KICK, DEFEND};
    HitableStates = {DEFEND, HIT, IDLE, LAND, PUNCH, KICK, THROW, WALK, RUN, GROUNDKICK, GROUNDPUNCH};
    DefendStates = {IDLE, DEFEND, WALK, RUN};
    MovementStates = {IDLE, WALK, RUN, JUMPING, JUMPKICK, LAND, DEFEND};
}

void PlayerCombat::onEnable() {
    InputManager::onInputEvent->add(*this, &PlayerCombat::OnInputEvent);
    InputManager::onDirectionInputEvent->add(*this, &PlayerCombat::OnDirectionInputEvent);
}

void PlayerCombat::onDisable() {
    InputManager::onInputEvent->remove(*this);
    InputManager::onDirectionInputEvent->remove(*this);
}

void PlayerCombat::onStart() {
    animator = object().getInChildren<UnitAnimator>();
    playerState = sibling<UnitState>();
    rb = sibling<physics::Body>();
    EnemyLayer = layers::index("Enemy");
    DestroyableObjectLayer = layers::index("DestroyableObject");
    EnvironmentLayer = layers::index("Environment");
    HitLayerMask = LayerMask::only(EnemyLayer) | LayerMask::only(DestroyableObjectLayer);
    if (!animator) logging::error("No player animator found inside {}", object().name());
    if (!playerState) logging::error("No playerState component found on {}", object().name());
    if (!rb) logging::error("No rigidbody component found on {}", object().name());
    // Jumping states join the hittable ones only when jumps give no protection. This waits for
    // onStart because onCreate assigns the list afresh.
    if (!invulnerableDuringJump) HitableStates.insert(HitableStates.end(), {JUMPING, JUMPKICK});
}

void PlayerCombat::onFrame() {
    // The animator's parameter is the source here; the ray cast in IsGrounded is a separate test.
    isGrounded = animator->animator->getBool("isGrounded");
    Defend(InputManager::defendKeyDown);
    if (timeCheckHit > 0) timeCheckHit -= timing::delta();
}

void PlayerCombat::onLateFrame() { takeRootMotion(-fight::sign(currentDirection)); }

void PlayerCombat::OnDirectionInputEvent(Vec2 direction, bool /*doubleTap*/) {
    // A stick pushed straight up or down has x at 0 and leaves the facing alone.
    if (playerState && MovementStates.contains(state()) && direction.x != 0) {
        currentDirection = fight::ofStick(direction.x);
    }
}

// Called on each frame with the key's present state, so letting go of the key ends the block. In a
// state outside DefendStates nothing changes, not even the animator's "Defend" flag.
void PlayerCombat::Defend(bool on) {
    if (!DefendStates.contains(state())) return;
    animator->SetAnimatorBool("Defend", on);
    if (on) {
        TurnToDir(currentDirection);
        SetVelocity({});
        playerState->SetState(DEFEND);
        // Only a block is ended here; a hero who walks or runs without the key held keeps that
        // state.
        animator->SetAnimatorBool("Run", false);
    } else if (state() == DEFEND) {
        playerState->SetState(IDLE);
    }
}

void PlayerCombat::TurnToDir(DIRECTION direction) {
    // Right is -1, so it looks along kForward, and Left looks the opposite way.
    object().setRotation(math::lookRotation(math::kForward * -fight::sign(direction)));
}

bool PlayerCombat::IsGrounded() {
    const Ref<physics::CapsuleCollider> capsule = sibling<physics::CapsuleCollider>();
    // The ray starts at the capsule's middle, so it must cover half the height plus a margin: with
    // a half height of 0.9 it reaches 1.0, and feet up to 0.1 above the floor count as grounded.
    // Only the Environment layer counts, so standing on an enemy does not.
    const float reach = capsule->bounds().extents().y + kGroundMargin;
    const Vec3 middle = object().position() + capsule->localCenter();
    return static_cast<bool>(physics::raycast(middle, -math::kUp, reach, LayerMask::only(EnvironmentLayer)));
}

bool PlayerCombat::isFacingTarget(const Ref<Object>& other) const {
    // Positive when the offset along x and the facing have the same sign. A hero at x 2 facing
    // Left (+1) faces a target at 5, since 3 * 1 > 0; facing Right gives -3. A target at the same
    // x is not faced.
    return other && (other->position().x - object().position().x) * fight::sign(currentDirection) > 0;
}

bool PlayerCombat::isBehind(const Object& other) const {
    // Goes by the pose of DirectionChecking, not by currentDirection. An object exactly to the
    // side gives 0 and is not behind.
    return math::dot(DirectionChecking->forward(), other.position() - DirectionChecking->position()) < 0;
}

// Returns true only if the hero had to turn, and then passes the new facing to PlayerMov.
bool PlayerCombat::flipTowards(const Object& enemy) {
    if (!isBehind(enemy)) {
        logging::info("The other transform is Front on me!");
        return false;
    }
    logging::info("The other transform is behind me!");
    currentDirection = fight::opposite(currentDirection);
    PlayerMov->SetDirection(currentDirection);
    return true;
}

void PlayerCombat::DirectTowardsHit(const Ref<Object>& enemy) {
    // The pause keeps a burst of calls from turning the hero back and forth. onFrame counts it
    // down.
    if (timeCheckHit > 0 || !enemy) return;
    logging::info("Enemy {}", enemy->name());
    if (isBehind(*enemy)) {
        logging::info("Enemy On Back");
        PlayerMov->currentDirection = currentDirection = fight::opposite(currentDirection);
        TurnToDir(currentDirection);
    } else {
        logging::info("Enemy On Front");
    }
    // Starts the pause even when no turn was needed; a null enemy has returned before this.
    timeCheckHit = kTurnToShooterPause;
}

// Finds the nearest enemy on the faced side and closer than GroundAttackDistance, then looks at
// that one's state alone: a standing enemy at 0.5 hides a grounded one at 1.
bool PlayerCombat::NearbyEnemyDown() const {
    Ref<Object> nearest;
    float least = GroundAttackDistance;
    for (const Ref<Object>& enemy : *EnemyManager::activeEnemies) {
        // Also drops null entries, so the distance below is taken only to an enemy that exists.
        if (!isFacingTarget(enemy)) continue;
        const float distance = math::distance(object().position(), enemy->position());
        if (distance >= least) continue;
        least = distance;
        nearest = enemy;
    }
    const Ref<EnemyAI> mind = nearest ? nearest->get<EnemyAI>() : nullptr;
    return mind && mind->enemyState == KNOCKDOWNGROUNDED;
}

bool PlayerCombat::NearbyEnemyDown_Custom() {
    NearEnemy = nullptr;
    for (const Ref<Object>& enemy : *EnemyManager::activeEnemies) {
        // Both sides count, and the last match in list order is kept, not the nearest. It stays in
        // NearEnemy after the call, even when the result is false.
        if (enemy && math::distance(object().position(), enemy->position()) < LookBackEnemyDistance) NearEnemy = enemy;
    }
    const Ref<EnemyAI> mind = NearEnemy ? NearEnemy->get<EnemyAI>() : nullptr;
    return mind && !fight::isKnockedDown(mind->enemyState);
}

Ref<Object> PlayerCombat::GetEnemy(const List<Ref<Object>>& enemies) {
    // A lone enemy is returned whatever its distance, without changing ClosestEnemy or
    // DistanceMin.
    if (enemies.count() == 1) return enemies[0];
    for (int i = 0; i < enemies.count(); ++i) {
        dumyDis = math::distance(object().position(), enemies[i]->position());
        if (dumyDis > DistanceMin) continue;
        DistanceMin = dumyDis;
        num = i;
    }
    // With an empty list there is no entry at num, so the result is null.
    ClosestEnemy = enemies.has(num) ? enemies[num] : nullptr;
    return ClosestEnemy;
}

// Shows the wait on one button as a shrinking ring and a number of seconds. It only displays the
// countdown and changes no state of the hero. FillParent, CirCularFiller, TimeTxt and
// TimeToAgainClick are matched by index and all need an entry for the button.
Routine PlayerCombat::PowerClickFiller(int button) {
    float left = TimeToAgainClick[button];
    show(FillParent[button]);
    CirCularFiller[button]->setFillAmount(1);
    // A wait of 0 skips the loop, and with it the division by that wait.
    while (left > 0) {
        left -= timing::delta();
        CirCularFiller[button]->setFillAmount(left / TimeToAgainClick[button]);
        // Rounded up, so the last second reads 1 until it is over: of a wait of 4 s with 0.5 left,
        // the ring shows an eighth and the text 1.
        TimeTxt[button]->setText(std::to_string(static_cast<int>(std::ceil(left))));
        co_await until::nextFrame();
    }
    hide(FillParent[button]);
}
