#pragma once

#include "movement/behaviours/generic_behaviour.h"
#include "platform/animation/listeners.h"
#include "platform/physics/listeners.h"

/// Walking and jumping, the default behaviour. It sets the animator's "Speed" and "Jump", and the clips' root motion
/// carries the body.
class MoveBehaviour : public GenericBehaviour, public physics::ContactListener, public anim::RootMotionListener {
public:
    float sprintSpeed = 2;  ///< The "Speed" of a sprint; it also scales the push in the air.
    float speedDampTime = 0.1f;
    float jumpHeight = 1.5f;
    float jumpIntertialForce = 10;  ///< Scales the push in the air.
    float speed = 0;
    bool isColliding = false;

    void LocalFixedUpdate() override;
    bool isGrounded() const { return behaviourManager && behaviourManager->IsGrounded(); }

protected:
    void onCreate() override;
    /// Turns the character and sets the animator's "Speed".
    virtual void steer();
    virtual bool wantsJump() const;
    virtual void onTakeOff() {}
    virtual void onLanding() {}

    /// The camera's forward axis, level with the ground.
    Vec3 viewForward() const;
    /// Turns towards a direction while the stick is held.
    void face(Vec3 direction);
    /// The "Speed" that a stick position asks for.
    float wantedSpeed(Vec2 stick) const;

private:
    static constexpr auto jumpBool = "Jump";  ///< The animator's parameter.

    void onDisable() override;
    void onRootMotion() override;
    void onCollisionStay(const physics::Collision& collision) override;
    void onCollisionExit(const physics::Collision& collision) override;

    void takeOff();
    void followJump(bool grounded);
    void land();
    bool isCurrent() const { return behaviourManager && behaviourManager->IsCurrentBehaviour(behaviourCode); }

    DESCRIBED(MoveBehaviour);
};
