#pragma once

#include "fight/fighters/damage.h"
#include "fight/fighters/states.h"
#include "platform/physics/body.h"

class UnitAnimator;

/// What the hero's combat and an enemy's body share: the facing, the queued velocity, the hit box and the fall.
class FighterBody : public Component, public fight::Damagable {
public:
    Ref<UnitAnimator> animator;
    Ref<physics::Body> rb;

    float hitZRange = 2;  ///< The depth of the hit box.
    float hitRecoveryTime = 0.4f;
    float KnockdownTimeout = 0;  ///< Seconds on the ground.
    float KnockdownUpForce = 5;
    float KnockbackForce = 4;

    DIRECTION currentDirection{};
    LayerMask HitLayerMask;
    fight::Attack lastAttack;
    float lastAttackTime = 0;
    bool isDead = false;
    bool isGrounded = false;
    Vec3 fixedVelocity;
    bool updateVelocity = false;  ///< `fixedVelocity` waits for the next physics step.

    /// Queues a velocity for the next physics step.
    void SetVelocity(Vec3 velocity);

protected:
    static constexpr float kHitShake = 0.1f;
    static constexpr float kLandingShake = 0.3f;
    static constexpr float kSlideRate = 2;  ///< A fall's slide takes half a second.

    virtual bool IsGrounded() = 0;

    /// The objects that `lastAttack` touches when it is aimed that way.
    List<Ref<Object>> touchedBy(DIRECTION aim) const;
    /// Moves the fighter by the model's root motion, times `factor`.
    void takeRootMotion(float factor);
    /// Throws the fighter up and backwards until it has left the ground.
    Routine leaveGround();
    Routine reachTop();
    Routine reachGround();
    /// Queues the velocity of a slide that began at `from` and is `progress` of the way to rest.
    void slide(Vec3 from, float progress);
    /// The vertical speed after one more step of gravity.
    float fallSpeed() const;

private:
    void onPhysicsStep() override;

    DESCRIBED(FighterBody);
};
