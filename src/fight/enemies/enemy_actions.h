#pragma once

#include "fight/fighters/event.h"
#include "fight/fighters/fighter_body.h"
#include "platform/physics/colliders.h"

namespace anim {
class Animator;
}

enum class ENEMYTACTIC { ENGAGE, KEEPCLOSEDISTANCE, KEEPMEDIUMDISTANCE, KEEPFARDISTANCE, STANDSTILL };
enum class RANGE { ATTACKRANGE, CLOSERANGE, MIDRANGE, FARRANGE };

/// An enemy's body: walking, facing, attacking, defending and reacting to hits.
class EnemyActions : public FighterBody {
public:
    /// Raised with an enemy's object when it dies.
    static inline ClassWide<fight::Event<Ref<Object>>> OnUnitDestroy;

    bool isFemale = false;
    bool IsBoss = false;
    bool GunEnemy = false;          ///< Its first attack is a shot.
    bool BE_DistancePower = false;  ///< Its first `DisPowerTotal` attacks reach up to `BE_Distance`.
    float BE_Distance = 7;
    int DisPowerTotal = 0;

    Ref<anim::Animator> HpCanvas;  ///< The health bar, with the states "Up" and "Down".
    Ref<Object> target;
    Ref<Object> GFX;
    Ref<physics::CapsuleCollider> capsule;
    Ref<Object> DummyRotation;  ///< How the model stands when it does not look at the hero.

    List<fight::Attack> AttackList;
    bool PickRandomAttack = false;
    int AttackCounter = 0;  ///< The index of the next attack.
    float attackInterval = 1.2f;
    bool AttackPlayerAirborne = false;
    bool canHitEnemies = false;
    bool canHitDestroyableObjects = false;

    float defendChance = 0;  ///< Percent.
    bool canDefendDuringAttack = false;
    float standUpTime = 1.1f;

    float attackRangeDistance = 1.4f;
    float closeRangeDistance = 2;
    float midRangeDistance = 3;
    float farRangeDistance = 4.5f;
    float RangeMarging = 1;  ///< How much closer than its range it may stand before it backs off.
    float sightDistance = 10;

    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float WalkSpeedDummy = 0;  ///< `walkSpeed` while it does not run.
    float rotationSpeed = 15;  ///< Radians a second.
    float lookaheadDistance = 0;
    bool ignoreCliffs = false;
    LayerMask CollisionLayer;  ///< The ground.
    float ZSpread = 0;         ///< Its offset in depth from the hero's line.
    float zSpreadMultiplier = 2;
    bool randomizeValues = true;

    bool pickARandomName = false;
    std::string enemyNamesList;  ///< One name on each line.
    std::string enemyName;

    RANGE range = RANGE::ATTACKRANGE;
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
    UNITSTATE enemyState = UNITSTATE::IDLE;
    bool targetSpotted = false;
    bool cliffSpotted = false;
    Vec3 moveDirection;
    float distance = 0;
    Vec3 distanceToTarget;
    bool LookAtPlayer = false;      ///< The model turns straight at the hero, to aim.
    Vec3 rotaion;                   ///< Its angles while it does.
    bool Unconscious = false;       ///< In a net, or being pulled.
    bool UnconsciousDeadX = false;  ///< Dazed by a blow, for `UnconciousTime`.
    float UnconciousTime = 1;
    int rand = 0;  ///< The number of the last plain hit reaction.

    void CheckForHit();
    /// Back to standing, at a distance until the next attack is due.
    void Ready();
    void ResetTactic();
    void SetEnemyTactic(ENEMYTACTIC tactic) { enemyTactic = tactic; }
    /// Queues a walking velocity, or a stop in a state without movement.
    void Move(Vec3 direction, float speed);

    // In enemy_reactions.cpp.
    void Hit(const fight::Attack& d) override;
    /// Raises the health bar again, unless the enemy has been beaten meanwhile.
    void UpTime();

protected:
    void onEnable() override;
    void onStart() override;
    bool IsGrounded() override;

    void standStill() { Move({}, 0); }
    /// One frame's turn toward the object.
    void lookAt(const Object& other);
    void walkTo(float proximity, float margin);
    void attack();
    bool attackIsDue() const { return timing::now() - lastAttackTime > attackInterval; }
    Routine groundHit();
    void playOnBar(const char* state) const;

private:
    void onLateFrame() override;
    void randomize();
    std::string randomName() const;
    void setFacing(DIRECTION direction);
    void turnTo(DIRECTION direction);
    bool tryStep(Vec3 direction, float speed);
    bool pitAhead();
    void chooseAttack();

    bool accepts(const DamageObject& blow) const;
    void defend();
    void showImpact(const DamageObject& blow) const;
    void reactTo(const DamageObject& blow);
    void turnToInflictor(const Ref<Object>& inflictor);
    Routine fallDown(Ref<Object> inflictor);
    Routine flyUp(Ref<Object> inflictor);
    Routine landAndRise(float barDelay);
    void scheduleRise(float barDelay);

    using enum UNITSTATE;
    fight::States NoMovementStates{DEATH, ATTACK, DEFEND, GROUNDHIT, HIT, IDLE, KNOCKDOWNGROUNDED, STANDUP};
    fight::States HitableStates{ATTACK, DEFEND, HIT, IDLE, KICK, PUNCH, STANDUP, WALK, KNOCKDOWNGROUNDED};
    fight::States defendableStates{IDLE, WALK, DEFEND};

    DESCRIBED(EnemyActions);
};
