/*
 * Moves an enemy around its target and carries out its attacks. `walkTo` holds a distance band,
 * checking for ground and pits before each step. An attack runs as a timed chain: `attack` picks
 * and starts it, `Ready` ends it and has the enemy keep its distance, and `ResetTactic` lets it
 * engage again. `enemyState`, `enemyTactic` and `lastAttack` link these steps.
 */
#include "fight/enemies/enemy_actions.h"

#include "fight/enemies/enemy_manager.h"
#include "fight/fighters/unit_animator.h"
#include "fight/hero/movement.h"
#include "fight/level/controller.h"
#include "platform/physics/queries.h"

namespace {

constexpr float kRunSpeed = 3;
constexpr float kGroundMargin = 0.1f;
constexpr float kPitProbeHeight = 0.3f;
constexpr float kPitProbeLength = 1;
constexpr int kNameDraws = 100;

constexpr float kGunReach = 7;
constexpr int kShortestReload = 4;
constexpr int kLongestReload = 6;
constexpr float kNearestPowerDistance = 2;
constexpr float kPowerInterval = 4;
constexpr float kMeleeInterval = 1.2f;
constexpr int kAimedBossPower = 1;

}  // namespace

COMPONENT(EnemyActions, FighterBody) {
    FIELDS(isFemale, IsBoss, GunEnemy, BE_DistancePower, BE_Distance, DisPowerTotal);
    FIELDS(HpCanvas, target, GFX, capsule, DummyRotation, AttackList, PickRandomAttack, AttackCounter);
    FIELDS(attackInterval, AttackPlayerAirborne, canHitEnemies, canHitDestroyableObjects, defendChance);
    FIELDS(canDefendDuringAttack, standUpTime, attackRangeDistance, closeRangeDistance, midRangeDistance);
    FIELDS(farRangeDistance, RangeMarging, sightDistance, walkSpeed, walkBackwardSpeed, rotationSpeed);
    FIELDS(lookaheadDistance, ignoreCliffs, CollisionLayer, ZSpread, zSpreadMultiplier, randomizeValues);
    FIELDS(pickARandomName, enemyNamesList, enemyName, range, enemyTactic, enemyState, targetSpotted, distance);
    FIELDS(LookAtPlayer, Unconscious, UnconsciousDeadX, UnconciousTime);
    OPERATIONS(Hit, CheckForHit, Ready, UpTime, ResetTactic, SetEnemyTactic, Move);
}

void EnemyActions::onEnable() {
    enemyState = IDLE;
    // Keeps the walking pace, because `walkTo` overwrites `walkSpeed` while the enemy runs.
    WalkSpeedDummy = walkSpeed;
    UpTime();
    if (const auto controller = FightMode_GameManager::instance) animator->HitEffect = controller->punchEffect();
}

void EnemyActions::onStart() {
    if (randomizeValues) randomize();
    if (pickARandomName) enemyName = randomName();
    if (!target) target = scenes::findWithTag("Player");
    EnemyManager::getActiveEnemies();
    if (canDefendDuringAttack) defendableStates.push_back(ATTACK);
    HitLayerMask = LayerMask::of({"Player"});
    if (canHitEnemies) HitLayerMask = HitLayerMask | LayerMask::of({"Enemy"});
    if (canHitDestroyableObjects) HitLayerMask = HitLayerMask | LayerMask::of({"DestroyableObject"});
}

// Each value gets its own factor, so a walking speed of 2 ends between 1.6 and 2.4. The scattered
// `attackInterval` lasts just for enemies without a gun or distance powers, since `chooseAttack`
// sets it anew for the others.
void EnemyActions::randomize() {
    for (float* value : {&walkSpeed, &walkBackwardSpeed, &KnockdownUpForce}) *value *= rng::range(0.8f, 1.2f);
    for (float* value : {&attackInterval, &KnockdownTimeout, &KnockbackForce}) *value *= rng::range(0.7f, 1.5f);
}

std::string EnemyActions::randomName() const {
    if (enemyNamesList.empty()) {
        logging::info(
            "no list of names was found, please create 'EnemyNames.txt' that contains a list of enemy names and put "
            "it in the 'Resources' folder.");
        return {};
    }
    // Starts with one empty line, so that there is a last line to add letters to.
    List<std::string> lines(1);
    for (const char letter : enemyNamesList) {
        // Both characters end a line, so a pair of them leaves an empty line between two names.
        if (letter == '\n' || letter == '\r') {
            lines.emplace_back();
        } else {
            lines.back() += letter;
        }
    }
    std::string name;
    // Empty lines are drawn again, up to a limit, so a list of nothing but line breaks ends with
    // an empty name instead of looping forever.
    for (int draw = 0; draw < kNameDraws && name.empty(); ++draw) name = lines[rng::range(0, lines.count())];
    return name;
}

void EnemyActions::onLateFrame() {
    if (LookAtPlayer && target) {
        // Turns the model alone, and just about the vertical axis; the enemy's own object keeps
        // its facing.
        Object& model = animator->object();
        rotaion = {0, math::heading(target->position() - model.position()), 0};
        model.setEulerAngles(rotaion);
    }
    takeRootMotion(fight::sign(currentDirection));
}

void EnemyActions::playOnBar(const char* state) const {
    if (HpCanvas) HpCanvas->play(state);
}

void EnemyActions::UpTime() {
    if (!isDead) playOnBar("Up");
}

void EnemyActions::setFacing(DIRECTION direction) { animator->currentDirection = currentDirection = direction; }

// Turns at once, while `lookAt` turns by a limited step each call.
void EnemyActions::turnTo(DIRECTION direction) {
    setFacing(direction);
    object().setRotation(math::lookRotation(math::kForward * fight::sign(direction)));
}

void EnemyActions::lookAt(const Object& other) {
    // The camera looks against the z axis, so a smaller x lies to the right on the screen.
    setFacing(other.position().x < object().position().x ? DIRECTION::Right : DIRECTION::Left);
    const Vec3 goal = math::kForward * fight::sign(currentDirection);
    const float step = rotationSpeed * timing::delta();
    object().setRotation(math::lookRotation(math::rotateTowards(object().forward(), goal, step, 0)));
}

// Comes closer from `proximity` on, backs off within `proximity - margin`, and stands between the
// two. With 2 and 0.5 it approaches at 2 or more, retreats at 1.5 or less, and rests at 1.8. The
// gap keeps it from stepping to and fro. A refused step also ends in standing still.
void EnemyActions::walkTo(float proximity, float margin) {
    lookAt(*target);
    enemyState = WALK;
    // Spreads enemies out in depth. When engaging, the offset is held between 0 and the attack
    // range, so that it does not keep the enemy out of reach.
    const float depth = enemyTactic == ENEMYTACTIC::ENGAGE ? math::clamp(ZSpread, 0, attackRangeDistance) : ZSpread;
    const Vec3 toTarget = target->position() - (object().position() + math::kForward * depth);

    const bool running = distance > farRangeDistance;
    animator->SetAnimatorBool("run", running);
    walkSpeed = running ? kRunSpeed : WalkSpeedDummy;

    float blend = 0;
    if (distance >= proximity && tryStep(math::flat(toTarget), walkSpeed)) {
        blend = math::lengthSquared(rb->velocity);
    } else if (distance <= proximity - margin && tryStep({-toTarget.x, 0, 0}, walkBackwardSpeed)) {
        // Negative, to tell the animator that the steps go backwards.
        blend = -math::lengthSquared(rb->velocity);
    } else {
        standStill();
    }
    animator->SetAnimatorFloat("MovementSpeed", blend);
}

bool EnemyActions::tryStep(Vec3 direction, float speed) {
    // Must be set before `pitAhead`, which reads it to know where to probe.
    moveDirection = direction;
    if (!IsGrounded() || pitAhead()) return false;
    Move(math::normalized(direction), speed);
    return true;
}

bool EnemyActions::IsGrounded() {
    const Bounds box = capsule->bounds();
    // The lower point lies just above the bottom of the bounds: with a half height of 1 it is 0.9
    // below the centre.
    const Vec3 low = box.center() - math::kUp * (box.extents().y - kGroundMargin);
    isGrounded = !physics::overlapCapsule(box.center(), low, capsule->localRadius(), CollisionLayer).empty();
    return isGrounded;
}

bool EnemyActions::pitAhead() {
    if (ignoreCliffs) return false;
    // Scaled by the x share of the direction: a radius of 0.3 and a lookahead of 1 probe 1.3 away
    // when walking straight along x, and right below the enemy when walking along z.
    const float ahead = (capsule->localRadius() + lookaheadDistance) * math::normalized(moveDirection).x;
    const Vec3 probe = object().position() + Vec3(ahead, kPitProbeHeight, 0);
    // The ray starts 0.3 above the object's position and is 1 long, so ground down to 0.7 below it
    // still counts as footing.
    cliffSpotted = !physics::raycast(probe, -math::kUp, kPitProbeLength, CollisionLayer);
    return cliffSpotted;
}

// Expects a direction of unit length. States listed in `NoMovementStates` stop the body entirely,
// its fall included; otherwise the vertical speed comes from `fallSpeed`.
void EnemyActions::Move(Vec3 direction, float speed) {
    const bool held = NoMovementStates.contains(enemyState);
    SetVelocity(held ? Vec3() : Vec3(direction.x * speed, fallSpeed(), direction.z * speed));
}

void EnemyActions::attack() {
    const Ref<PlayerMovement> hero = target->get<PlayerMovement>();
    // Spares a jumping hero unless `AttackPlayerAirborne` is set.
    if ((hero && hero->jumpInProgress && !AttackPlayerAirborne) || Unconscious || AttackList.empty()) return;
    enemyState = ATTACK;
    standStill();
    lookAt(*target);
    // `lookAt` has just chosen the side but may have turned only part of the way; this completes
    // the turn before the blow.
    turnTo(currentDirection);

    chooseAttack();
    // Kept because `CheckForHit` deals this attack later, when the blow lands.
    lastAttack = AttackList[AttackCounter];
    lastAttack->inflictor = object();
    lastAttackTime = timing::now();
    animator->SetAnimatorTrigger(lastAttack->animTrigger);
    // In fixed order the counter wraps: three attacks run 0, 1, 2, 0.
    if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % AttackList.count();
    callAfter(lastAttack->duration, &EnemyActions::Ready);
}

// Relies on the order of `AttackList`: a gun enemy's shot is entry 0, and distance powers fill the
// first `DisPowerTotal` entries, with close attacks after them. With 2 powers among 5 attacks,
// powers are drawn from 0 to 1 and close attacks from 2 to 4. Without random picking the counter
// stays as it is, and the distance decides just the interval and the aiming.
void EnemyActions::chooseAttack() {
    const auto drawFrom = [this](int first, int end) {
        if (PickRandomAttack) AttackCounter = rng::range(first, end);
    };
    if (GunEnemy && distance < kGunReach && distance > closeRangeDistance) {
        drawFrom(0, 1);
        // The upper end is excluded, hence the added one: the wait is 4, 5 or 6 seconds.
        attackInterval = static_cast<float>(rng::range(kShortestReload, kLongestReload + 1));
        LookAtPlayer = true;
    } else if (!GunEnemy && BE_DistancePower && distance > kNearestPowerDistance && distance < BE_Distance) {
        drawFrom(0, DisPowerTotal);
        attackInterval = kPowerInterval;
        if (IsBoss && AttackCounter == kAimedBossPower) LookAtPlayer = true;
    } else if (GunEnemy || BE_DistancePower) {
        // Reached when the target is too near or too far for the shot or power. A gun takes
        // precedence over distance powers in choosing the first entry.
        drawFrom(GunEnemy ? 1 : DisPowerTotal, AttackList.count());
        attackInterval = kMeleeInterval;
    } else {
        drawFrom(0, AttackList.count());
    }
}

void EnemyActions::CheckForHit() {
    for (const Ref<Object>& victim : touchedBy(currentDirection)) {
        // The enemy's own object is skipped, so it cannot strike itself when enemies are among its
        // victims.
        if (victim.get() != &object()) fight::strike(*victim, lastAttack);
    }
}

void EnemyActions::Ready() {
    enemyState = IDLE;
    animator->SetAnimatorTrigger("Idle");
    animator->SetAnimatorFloat("MovementSpeed", 0);
    standStill();
    enemyTactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
    // The wait starts after the attack has ended: a duration of 0.8 and an interval of 1.2 put
    // `ResetTactic` 2 seconds after the start.
    callAfter(attackInterval, &EnemyActions::ResetTactic);
}

void EnemyActions::ResetTactic() {
    // If no attack is due yet, the enemy goes on keeping its distance.
    if (attackIsDue()) enemyTactic = ENEMYTACTIC::ENGAGE;
}
