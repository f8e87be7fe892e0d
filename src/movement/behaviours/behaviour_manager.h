#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/body.h"

class GenericBehaviour;

/// Drives a character that walks, jumps and flies under physics: it reads the stick once a frame, and hands each
/// physics step to the movement behaviours beside it that are in control.
class BehaviourManager : public Component {
public:
    // The animator's parameters.
    static constexpr auto hFloat = "H";
    static constexpr auto vFloat = "V";
    static constexpr auto groundedBool = "Grounded";

    Ref<Object> playerCamera;  ///< Its facing steers the movement.
    float h = 0;               ///< The movement axes of this frame.
    float v = 0;
    bool sprint = false;  ///< Sprinting is asked for.
    int currentBehaviour = 0;
    int defaultBehaviour = 0;
    int behaviourLocked = 0;  ///< The code of the behaviour that holds the temporary lock; 0 for none.
    Vec3 lastDirection;
    Ref<physics::Body> rBody;
    Ref<::anim::Animator> anim;
    List<Ref<GenericBehaviour>> behaviours;
    List<Ref<GenericBehaviour>> overridingBehaviours;

    float GetH() const { return h; }
    float GetV() const { return v; }
    Ref<physics::Body> GetRigidBody() const { return rBody; }
    Ref<::anim::Animator> GetAnim() const { return anim; }
    int GetDefaultBehaviour() const { return defaultBehaviour; }

    void SubscribeBehaviour(Ref<GenericBehaviour> behaviour) { behaviours.push_back(behaviour); }
    void RegisterDefaultBehaviour(int code) { currentBehaviour = defaultBehaviour = code; }
    /// Takes control, unless another behaviour has taken it from the default one.
    void RegisterBehaviour(int code);
    void UnregisterBehaviour(int code);
    bool IsCurrentBehaviour(int code) const { return code == currentBehaviour; }

    /// False when it overrides already.
    bool OverrideWithBehaviour(Ref<GenericBehaviour> behaviour);
    /// False when it was not overriding.
    bool RevokeOverridingBehaviour(Ref<GenericBehaviour> behaviour);
    /// Without a behaviour: whether any overrides.
    bool IsOverriding(Ref<GenericBehaviour> behaviour = {}) const;

    /// Whether a behaviour other than the one given holds the lock.
    bool GetTempLockStatus(int codeIgnoreSelf = 0) const;
    void LockTempBehaviour(int code);
    void UnlockTempBehaviour(int code);

    virtual bool IsSprinting() const { return sprint && CanSprint(); }
    bool CanSprint() const;
    bool IsHorizontalMoving() const { return h != 0; }
    bool IsMoving() const { return h != 0 || v != 0; }
    bool IsGrounded() const;

    Vec3 GetLastDirection() const { return lastDirection; }
    void SetLastDirection(Vec3 direction) { lastDirection = direction; }
    /// Turns the character upright and towards its last direction.
    void Repositioning();
    /// One step's turn towards a direction.
    void turnTowards(Vec3 direction);

protected:
    void onCreate() override;

    /// Sets `h`, `v` and `sprint`.
    virtual void readInput() = 0;
    /// The share of a turn that is made in one step.
    virtual float turnFactor() const = 0;

private:
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

    /// Runs a step of the behaviours in control; true when the current behaviour was among them.
    bool dispatch(void (GenericBehaviour::*step)());
    bool isInControl(const Ref<GenericBehaviour>& behaviour) const;

    Vec3 colExtents;  ///< Half the size of its collider.
    DESCRIBED(BehaviourManager);
};
