#pragma once

#include "fight/fighters/fighter_body.h"
#include "fight/hero/weapon.h"
#include "fight/input/buttons.h"

class PlayerMovement;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The hero's fighting: attacks and combos, blocking and dodging, being hit, weapons, and the buttons' cool-downs.
class PlayerCombat : public FighterBody {
public:
    static inline Ref<PlayerCombat> instance;

    Ref<Object> weaponBone;
    Ref<Object> DirectionChecking;  ///< Its forward axis tells what is in front.
    Ref<PlayerMovement> PlayerMov;
    Ref<UnitState> playerState;

    List<fight::Attack> PunchCombo;
    List<fight::Attack> KickCombo;
    fight::Attack KickCumbo;  ///< The special kick, which has a button of its own.
    fight::Attack JumpKickData;
    fight::Attack GroundPunchData;
    fight::Attack GroundKickData;
    fight::Attack RunningPunch;
    fight::Attack RunningKick;

    bool blockAttacksFromBehind = false;
    bool comboContinueOnHit = true;  ///< A blow that misses ends the combo.
    bool resetComboChainOnChangeCombo = false;
    bool invulnerableDuringJump = false;

    float LookBackEnemyDistance = 3;  ///< A punch turns to an enemy this close behind.
    float hitThreshold = 0.2f;        ///< Seconds after a hit in which others are ignored.
    float hitKnockBackForce = 1.5f;
    float GroundAttackDistance = 1.5f;
    int knockdownHitCount = 3;
    float KnockdownStandUpTime = 0.8f;
    float DodgeForceMultiplier = 10;
    int hitKnockDownResetTime = 2;  ///< Seconds without a hit after which the count starts again.

    std::string knockdownVoiceSFX;
    std::string hitVoiceSFX;
    std::string deathVoiceSFX;
    std::string defenceHitSFX;
    std::string dropSFX;

    // One entry for each button with a cool-down; the first is the dodge.
    List<Ref<Object>> FillParent;
    List<Ref<ui::Image>> CirCularFiller;
    List<Ref<ui::Text>> TimeTxt;
    List<float> TimeToAgainClick;

    List<Ref<Object>> SwordEffect;
    List<Ref<Object>> EffectPos;

    int attackNum = -1;  ///< The place in the combo.
    std::string lastAttackInput;
    DIRECTION lastAttackDirection{};
    DIRECTION defendDirection{};  ///< Has no effect.
    bool continuePunchCombo = false;
    bool continueKickCombo = false;
    bool targetHit = false;
    int hitKnockDownCount = 0;
    float LastHitTime = 0;
    Ref<Object> itemInRange;
    Shared<Weapon> currentWeapon;
    int EnemyLayer = 0;
    int DestroyableObjectLayer = 0;
    int EnvironmentLayer = 0;
    float timeCheckHit = 0;  ///< Seconds until a shot can turn the hero again.
    Ref<Object> NearEnemy;

    // What `GetEnemy` keeps between calls.
    Ref<Object> ClosestEnemy;
    float dumyDis = 0;
    float DistanceMin = 0;
    int num = 0;

    void OnDirectionInputEvent(Vec2 direction, bool doubleTap);
    void Defend(bool on);
    void TurnToDir(DIRECTION direction);
    bool IsGrounded() override;
    bool isFacingTarget(const Ref<Object>& other) const;
    /// Whether the object lies behind `DirectionChecking`.
    bool isBehind(const Object& other) const;
    /// Takes the opposite facing if the enemy is behind, and tells whether it did.
    bool flipTowards(const Object& enemy);
    /// Turns to an enemy who shot from behind.
    void DirectTowardsHit(const Ref<Object>& enemy);
    /// Whether the nearest enemy ahead lies on the ground within reach.
    bool NearbyEnemyDown() const;
    /// Sets `NearEnemy`, and tells whether it is standing.
    bool NearbyEnemyDown_Custom();
    Ref<Object> GetEnemy(const List<Ref<Object>>& enemies);
    /// Shows the cool-down of a button.
    Routine PowerClickFiller(int button);
    UNITSTATE state() const { return playerState->currentState; }

    // In combat_attacks.cpp.
    void OnInputEvent(const std::string& action, BUTTONSTATE button);
    void CheckForHit();
    /// Ends an attack or a reaction, and goes on with a combo that was asked for.
    void Ready();
    /// Lets the special kick knock down for a second.
    void KnockDown();
    void DontDo() { KickCumbo->knockDown = false; }

    // In combat_reactions.cpp.
    void Hit(const fight::Attack& d) override;
    void Death();
    /// Back on its feet with full health after a revive offer paid; the fight goes on where it stopped.
    void Revive();

    // In combat_weapons.cpp.
    void ItemInRange(const Ref<Object>& item);
    void ItemOutOfRange(const Ref<Object>& item);
    void pickupItem();
    void equipWeapon(const Shared<Weapon>& weapon);
    Shared<Weapon> GetCurrentWeapon() const { return currentWeapon; }

private:
    static constexpr auto kWeaponInput = "WeaponAttack";

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    bool attackByPosition(const std::string& action);
    void attackByCombo(const std::string& action);
    void punchFromRest();
    void advanceCombo(const List<fight::Attack>& combo, bool queued);
    void tryAttack(const fight::Attack& blow, UNITSTATE newState, const std::string& input);
    void attack(const fight::Attack& blow, UNITSTATE newState, const std::string& input);
    void noteAttack(const fight::Attack& blow, UNITSTATE newState, const std::string& input);
    Routine jumpKick();
    void dodge();

    bool block(const DamageObject& blow);
    void recoilFrom(const Ref<Object>& inflictor);
    Routine fallDown(Ref<Object> inflictor);
    static Routine showGameOver();
    void playAbove(const std::string& sound) const;

    void startPickUp();
    void useWeapon();
    Routine breakWeaponAfter(float seconds);
    void dropWeapon();

    fight::States AttackStates;  ///< In which actions are accepted.
    fight::States HitableStates;
    fight::States DefendStates;
    fight::States MovementStates;  ///< In which the stick turns the hero.
    RoutineId fall_;

    DESCRIBED(PlayerCombat);
};
