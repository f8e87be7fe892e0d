/*
 * Drives the hero's physics body from stick and button input. Input events store the stick, the
 * facing, a jump request or the RUN state, and onPhysicsStep then picks one of jumping, landing,
 * ground movement or air movement and sets the velocity. Both sides ask canMove first, so a state
 * such as KNOCKDOWN, set by PlayerCombat, is enough to hold this code off. The facing changes at
 * once, while the body turns towards it step by step.
 */
#include "fight/hero/movement.h"

#include "fight/fighters/unit_animator.h"
#include "fight/input/input_manager.h"
#include "fight/level/controller.h"
#include "fight/sound/audio_player.h"
#include "platform/physics/queries.h"
#include "platform/render/renderer.h"

using enum UNITSTATE;

namespace {

constexpr float kGroundMargin = 0.1f;
constexpr float kLeastWalkingBlend = 0.3f;
constexpr float kFallingBelow = 0.1f;  ///< The vertical speed under which a jump counts as a fall.

}  // namespace

COMPONENT(PlayerMovement, Component) {
    FIELDS(animator, rb, playerState, capsule, walkSpeed, runSpeed, ZSpeed, JumpForce, AllowDepthJumping);
    FIELDS(AirAcceleration, AirMaxSpeed, rotationSpeed, jumpRotationSpeed, landRecoveryTime, jumpDownwardsForce);
    FIELDS(CollisionLayer, jumpUpVoice, jumpLandVoice, rend, lookAheadDistance);
    FIELDS(currentDirection, inputDirection, jumpInProgress, isDead, MoveBhai, vel);
    OPERATIONS(OnDirectionInputEvent, OnInputEvent, SetDirection, getCurrentDirection, TurnToCurrentDirection);
    OPERATIONS(updateDirection, TurnToCurrentDirectionCustome, IsGrounded, CancelJump, StopPlayerOnComplete, Death);
    OPERATIONS(WallInFront);
}

void PlayerMovement::onEnable() {
    InputManager::onInputEvent->add(*this, &PlayerMovement::OnInputEvent);
    InputManager::onDirectionInputEvent->add(*this, &PlayerMovement::OnDirectionInputEvent);
    if (const Ref<FightMode_GameManager> controller = FightMode_GameManager::instance) {
        // Clearing first keeps a second enable from adding the callback twice. Listeners that
        // others added earlier go too, so they have to register after this.
        controller->CompleteEvent.clearListeners();
        controller->CompleteEvent.listen(*this, [this] { StopPlayerOnComplete(); });
    }
}

void PlayerMovement::onDisable() {
    InputManager::onInputEvent->remove(*this);
    InputManager::onDirectionInputEvent->remove(*this);
}

void PlayerMovement::onStart() {
    if (!animator) animator = object().getInChildren<UnitAnimator>();
    if (!rb) rb = sibling<physics::Body>();
    if (!playerState) playerState = sibling<UnitState>();
    if (!capsule) capsule = sibling<physics::CapsuleCollider>();
    if (!animator) logging::error("No animator found inside {}", object().name());
    if (!rb) logging::error("No Rigidbody component found on {}", object().name());
    if (!playerState) logging::error("No UnitState component found on {}", object().name());
    if (!capsule) logging::error("No Capsule Collider found on {}", object().name());
}

void PlayerMovement::OnDirectionInputEvent(Vec2 direction, bool doubleTap) {
    if (!canMove()) return;
    if (inputDirection.x != 0) SetDirection(fight::ofStick(inputDirection.x));
    inputDirection = direction;
    if (doubleTap && direction.x != 0 && IsGrounded()) playerState->SetState(RUN);
}

void PlayerMovement::OnInputEvent(const std::string& action, BUTTONSTATE button) {
    if (!canMove()) return;
    if (action == actions::kJump && button == BUTTONSTATE::PRESS && state() != JUMPING && IsGrounded()) {
        // Only a request: the jump waits for the next physics step, where the body's speed is set.
        JumpNextFixedUpdate = true;
    }
    if (action == actions::kRun) playerState->SetState(RUN);
}

void PlayerMovement::SetDirection(DIRECTION direction) {
    currentDirection = direction;
    if (animator) animator->currentDirection = direction;
}

void PlayerMovement::onPhysicsStep() {
    if (!canMove()) return;
    if (state() == DEFEND) return TurnToCurrentDirection();
    // Returns before the landing test, because the feet still touch the ground in this step and
    // land would end the jump at once.
    if (JumpNextFixedUpdate) return jump();
    const bool grounded = IsGrounded();
    if (jumpInProgress && grounded) return land();
    // With the default of 0.1, a landing at 5.0 seconds gives IDLE in the first step after 5.1;
    // until then moveOnGround does nothing.
    if (state() == LAND && timing::now() - landTime > landRecoveryTime) playerState->SetState(IDLE);

    animator->SetAnimatorBool("isGrounded", grounded);
    if (grounded) {
        animator->SetAnimatorBool("Falling", false);
        moveOnGround();
    } else {
        moveInAir();
    }
    TurnToCurrentDirection();
}

bool PlayerMovement::IsGrounded() const {
    const Vec3 feet = object().position();
    const float radius = capsule->localRadius();
    // The lower sphere reaches 0.1 below the feet: with a radius of 0.5 its centre lies 0.4 above
    // them. Only colliders in CollisionLayer count as ground.
    const Vec3 low = feet + math::kUp * (radius - kGroundMargin);
    return !physics::overlapCapsule(feet + capsule->localCenter(), low, radius, CollisionLayer).empty();
}

void PlayerMovement::moveOnGround() {
    if (state() == LAND) return;
    // The whole velocity is replaced below, so the fall, with one step of gravity added, has to be
    // passed on by hand.
    const float fall = rb->velocity.y + physics::kGravity.y * timing::kPhysicsStep;
    if (inputDirection == Vec2()) {
        rb->velocity = {0, fall, 0};
        animator->SetAnimatorFloat("MovementSpeed", 0);
        playerState->SetState(IDLE);
    } else {
        // The stick's axes run against the world's: with the defaults, a stick of (1, 0) walks at
        // -3 along x and runs at -6.
        vel = {inputDirection.x * -(state() == RUN ? runSpeed : walkSpeed), fall, inputDirection.y * -ZSpeed};
        const bool blendedIn = animator->animator->getFloat("MovementSpeed") >= kLeastWalkingBlend;
        rb->velocity = blendedIn && MoveBhai ? vel : Vec3();
        if (blendedIn) logging::info("{}", MoveBhai ? "Moving Player" : "Stop Player");
        // Fed from vel and not from the body, which stands still until this value has reached 0.3;
        // its zero speed would keep the blend from ever rising.
        animator->SetAnimatorFloat("MovementSpeed", math::length(vel));
    }
    animator->SetAnimatorBool("Run", state() == RUN);
}

void PlayerMovement::moveInAir() {
    Vec3& velocity = rb->velocity;
    if (velocity.y < kFallingBelow) animator->SetAnimatorBool("Falling", true);
    // Rounds the stick to one side, none or the other: 0.4 gives 0 and 0.6 gives -1.
    const auto steer = static_cast<float>(math::clamp(math::roundToInt(-inputDirection.x), -1, 1));
    const float gain = steer * AirMaxSpeed * timing::kPhysicsStep * AirAcceleration;
    // With both defaults at 3 the gain is 9 for each second, so it takes a third of a second to
    // get from rest to the limit of 3.
    velocity.x = math::clamp(velocity.x + gain, -AirMaxSpeed, AirMaxSpeed);
    if (velocity.y <= 0) velocity.y -= jumpDownwardsForce;
    velocity.z = AllowDepthJumping ? -inputDirection.y * ZSpeed : 0;
}

void PlayerMovement::jump() {
    playerState->SetState(JUMPING);
    JumpNextFixedUpdate = false;
    jumpInProgress = true;
    // Replaces the sideways speed as well, so moveInAir builds it up again from zero.
    rb->velocity = math::kUp * JumpForce;
    animator->SetAnimatorBool("JumpInProgress", true);
    animator->SetAnimatorBool("Run", false);
    animator->SetAnimatorTrigger("JumpUp");
    animator->ShowDustEffectJump();
    GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, object().position());
}

void PlayerMovement::land() {
    jumpInProgress = false;
    playerState->SetState(LAND);
    rb->velocity = {};
    landTime = timing::now();
    animator->SetAnimatorFloat("MovementSpeed", 0);
    // JumpKickActive is set by PlayerCombat's jumpKick but cleared here; the LAND state set above
    // also ends that routine's loop.
    for (const char* flag : {"JumpInProgress", "JumpKickActive", "Falling"}) animator->SetAnimatorBool(flag, false);
    animator->ShowDustEffectLand();
    GlobalAudioPlayer::PlaySFX("FootStep");
    GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, object().position());
}

void PlayerMovement::TurnToCurrentDirection() {
    if (!hasFacing()) return;
    const Vec3 goal = math::kForward * -fight::sign(currentDirection);
    // Radians for one step. At the default 15 a second half a turn takes about 0.21 seconds, and
    // in a jump, at 30, half as long.
    const float step = (jumpInProgress ? jumpRotationSpeed : rotationSpeed) * timing::kPhysicsStep;
    object().setRotation(math::lookRotation(math::rotateTowards(object().forward(), goal, step, 0)));
}

void PlayerMovement::TurnToCurrentDirectionCustome() {
    if (hasFacing()) object().setRotation(math::lookRotation(-object().forward()));
}

void PlayerMovement::StopPlayerOnComplete() {
    animator->SetAnimatorBool("Run", false);
    animator->resetTriggers({"Walk"});
    animator->SetAnimatorTrigger("Idle");
    InputManager::instance->stopAllRoutines();
    playerState->SetState(IDLE);
    logging::info("Complete Event Call");
}

void PlayerMovement::Death() {
    // Makes canMove false, which shuts out input and physics steps until PlayerCombat::Revive
    // clears the flag.
    isDead = true;
    rb->velocity = {};
}
