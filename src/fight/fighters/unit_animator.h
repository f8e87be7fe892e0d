#pragma once

#include "fight/fighters/states.h"
#include "platform/animation/animator.h"
#include "platform/animation/listeners.h"
#include "platform/physics/body.h"

class EnemyActions;
class EnemyAI;
class EnemyCombat;
class PlayerCombat;

/// Sits on a fighter's model: sets its animator's parameters, receives its clips' events, and runs pushes and effects.
class UnitAnimator : public Component {
public:
    bool CT = false;        ///< Leave the model's angle alone.
    Ref<physics::Body> rb;  ///< What a dodge pushes.
    DIRECTION currentDirection = DIRECTION::Right;
    float AngleValue = 0;  ///< The model's local yaw.
    Ref<Object> DustEffectLand;
    Ref<Object> DustEffectJump;
    Ref<Object> HitEffect;
    Ref<Object> DefendEffect;
    Ref<anim::Animator> animator;
    Ref<PlayerCombat> combat;   ///< Of a hero.
    Ref<EnemyCombat> E_combat;  ///< Of an enemy who shoots.
    Ref<EnemyActions> EA;
    Ref<EnemyAI> EAI;
    bool isplayer = false;

    void SetAnimatorBool(const std::string& name, bool value) { animator->setBool(name, value); }
    void SetAnimatorTrigger(const std::string& name) { animator->setTrigger(name); }
    void SetAnimatorInt(const std::string& name, int value) { animator->setInt(name, value); }
    void SetAnimatorFloat(const std::string& name, float value) { animator->setFloat(name, value); }
    void resetTriggers(std::initializer_list<const char*> names);

    /// A short push along the facing; a negative one goes against it.
    void AddForce(float force) { startRoutine(AddForceCoroutine(force)); }
    /// A short force along x.
    void AddForceDodge(float force) { startRoutine(AddForceDodgeCoroutine(force)); }
    Routine AddForceCoroutine(float force);
    Routine AddForceDodgeCoroutine(float force);
    /// Blinks the fighter away and destroys it.
    Routine FlickerCoroutine(float delay);

    void ShowHitEffect();
    void ShowDefendEffect();
    void ShowDustEffectLand();
    void ShowDustEffectJump();

    // The events of any fighter's clips, in unit_animator_events.cpp.
    void Check4Hit();
    void Ready();
    void PlaySFX(const std::string& name);
    void CamShake(float intensity);
    void ResetKnockDown() { resetTriggers({"KnockDown_Down", "KnockDown_Up", "KnockDown_End"}); }
    void RootOnDeath() { animator->applyRootMotion = true; }
    void RootOff() { animator->applyRootMotion = false; }
    void RootMotionSet(int /*unused*/) {}
    void RootPlay(int /*unused*/) {}
    void SetDirection(int direction) { currentDirection = static_cast<DIRECTION>(direction); }

    // Those of a hero's.
    void KnockDown();
    void SpawnProjectile(const std::string& name);
    void DodgeEnd();
    void IdleNow();
    void OnStandUp();
    /// Lets the hero walk.
    void RunNow();
    void StopNow();
    void PlayEffect(int index);
    /// `kHittable` or `kOutOfReach`; the second also switches root motion on.
    void LayerChange(int layer);
    /// Restarts the combos.
    void SetAction();

    // Those of an enemy's.
    void SpawnProjectile_Enemy(const std::string& name);
    void Freeze();
    void FreezeSimple() { Freeze(); }
    void UnFreeze();
    void UnFreezeSimple() { UnFreeze(); }
    void StunOff();
    void OnLookAt();
    void OffLookAt();
    void OffLookAtBoss();
    void ResetRotation();
    /// Shows the aiming laser.
    void LarerOn();

    static constexpr int kHittable = 8;    ///< Stands for the layer "Player".
    static constexpr int kOutOfReach = 0;  ///< Where no enemy's blow looks.

private:
    void onCreate() override;
    void onFrame() override;
    Object& fighter() const { return *object().parent(); }
    void showAbove(const Ref<Object>& effect, float height) const;
    void stopLooking(float resetAfter);

    DESCRIBED(UnitAnimator);
};

/// Sends "Ready" to the animator's object when its state ends.
class StateMachineFunctions : public anim::StateHook {
public:
    bool NotifyAnimatorOnFinish = false;

    void onStateExit(anim::Animator& animator) override;

    DESCRIBED_DATA(StateMachineFunctions);
};
