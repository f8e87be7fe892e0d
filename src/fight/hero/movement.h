#pragma once

#include "fight/fighters/states.h"
#include "fight/input/buttons.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"

class UnitAnimator;
namespace render {
class Renderer;
}

/// Walks, runs and jumps the hero over the fighting plane, and keeps it turned to its facing.
class PlayerMovement : public Component {
public:
    Ref<UnitAnimator> animator;
    Ref<physics::Body> rb;
    Ref<UnitState> playerState;
    Ref<physics::CapsuleCollider> capsule;

    float walkSpeed = 3;
    float runSpeed = 6;
    float ZSpeed = 1.5f;  ///< In depth.
    float JumpForce = 8;
    bool AllowDepthJumping = false;
    float AirAcceleration = 3;
    float AirMaxSpeed = 3;
    float rotationSpeed = 15;  ///< Radians a second.
    float jumpRotationSpeed = 30;
    float landRecoveryTime = 0.1f;
    float jumpDownwardsForce = 0.3f;  ///< Speed added in each step of a fall.
    LayerMask CollisionLayer;         ///< The ground.
    std::string jumpUpVoice;
    std::string jumpLandVoice;

    // These have no effect.
    Ref<render::Renderer> rend;
    float lookAheadDistance = 0.2f;

    DIRECTION currentDirection{};
    Vec2 inputDirection;
    bool jumpInProgress = false;
    bool isDead = false;
    bool JumpNextFixedUpdate = false;
    bool MoveBhai = false;  ///< The walking clip has let the body go.
    float landTime = 0;
    Vec3 vel;  ///< The last walking velocity.

    void OnDirectionInputEvent(Vec2 direction, bool doubleTap);
    void OnInputEvent(const std::string& action, BUTTONSTATE button);
    void SetDirection(DIRECTION direction);
    DIRECTION getCurrentDirection() const { return currentDirection; }
    /// One step of the turn to the facing.
    void TurnToCurrentDirection();
    void updateDirection() { TurnToCurrentDirection(); }
    /// Half a turn at once.
    void TurnToCurrentDirectionCustome();
    bool IsGrounded() const;
    void CancelJump() { jumpInProgress = false; }
    void StopPlayerOnComplete();
    void Death();
    bool WallInFront() const { return false; }

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onPhysicsStep() override;

    UNITSTATE state() const { return playerState->currentState; }
    bool canMove() const { return playerState && MovementStates.contains(state()) && !isDead; }
    bool hasFacing() const { return currentDirection == DIRECTION::Left || currentDirection == DIRECTION::Right; }
    void moveOnGround();
    void moveInAir();
    void jump();
    void land();

    fight::States MovementStates{UNITSTATE::IDLE,     UNITSTATE::WALK, UNITSTATE::RUN,   UNITSTATE::JUMPING,
                                 UNITSTATE::JUMPKICK, UNITSTATE::LAND, UNITSTATE::DEFEND};

    DESCRIBED(PlayerMovement);
};
