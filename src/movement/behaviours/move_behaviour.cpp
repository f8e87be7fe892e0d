/*
 * Walks and jumps on the ground, and is the default behaviour to which control returns. The
 * physics step turns the character and sets the animator's speed, while the horizontal velocity is
 * taken from the animation's root motion. A jump holds the manager's temporary lock from take-off
 * to landing, and its state is kept in an animator flag. Friction is removed in the air and
 * against walls, and restored on landing or when a contact ends.
 */
#include "movement/behaviours/move_behaviour.h"

#include "platform/input/input.h"
#include "platform/physics/colliders.h"

namespace {
constexpr float kGrip = 0.6f;
constexpr float kSteepestWallNormal = 0.1f;
constexpr float kRestingSpeed = 0.01f;
}  // namespace

COMPONENT(MoveBehaviour, GenericBehaviour) {
    FIELDS(sprintSpeed, speedDampTime, jumpHeight, jumpIntertialForce, speed, isColliding);
    OPERATIONS(isGrounded);
}

void MoveBehaviour::onCreate() {
    GenericBehaviour::onCreate();
    if (!behaviourManager) return;
    animator()->setBool(BehaviourManager::groundedBool, true);
    behaviourManager->SubscribeBehaviour(this);
    behaviourManager->RegisterDefaultBehaviour(behaviourCode);
}

void MoveBehaviour::onDisable() {
    // Disabling in mid-jump would otherwise leave the lock held, as the landing would never be
    // handled.
    if (behaviourManager) behaviourManager->UnlockTempBehaviour(behaviourCode);
}

void MoveBehaviour::LocalFixedUpdate() {
    const bool grounded = isGrounded();
    // Read before the step acts, so a jump that starts in this step is first followed in the next
    // one.
    const bool jumping = animator()->getBool(jumpBool);
    if (grounded) {
        body()->useGravity = true;
    } else if (!jumping && body()->velocity.y > 0) {
        // Off the ground without a jump, upward speed is cut, so running over an edge or a slope
        // does not throw the character up.
        body()->velocity.y = 0;
    }
    steer();
    if (jumping) {
        followJump(grounded);
    } else if (grounded && wantsJump()) {
        takeOff();
    }
}

void MoveBehaviour::steer() {
    const Vec2 stick{behaviourManager->h, behaviourManager->v};
    face(viewForward() * stick.y + rightOf(viewForward()) * stick.x);
    speed = wantedSpeed(stick);
    animator()->dampFloat(speedFloat, speed, speedDampTime, timing::delta());
}

Vec3 MoveBehaviour::viewForward() const {
    // Flattened and normalized, so looking up or down does not weaken the forward direction.
    return math::normalized(math::flat(behaviourManager->playerCamera->forward()));
}

void MoveBehaviour::face(Vec3 direction) {
    // Without input the character keeps its facing; a zero direction has no rotation to turn to.
    if (!behaviourManager->IsMoving() || direction == math::kZero) return;
    behaviourManager->turnTowards(direction);
    behaviourManager->SetLastDirection(direction);
}

float MoveBehaviour::wantedSpeed(Vec2 stick) const {
    // A sprint ignores how far the stick is pushed. Otherwise a full diagonal of (1, 1), with
    // length 1.41, is capped at 1.
    return behaviourManager->IsSprinting() ? sprintSpeed : std::min(math::length(stick), 1.0f);
}

bool MoveBehaviour::wantsJump() const { return input::buttonHeld("Jump"); }

void MoveBehaviour::takeOff() {
    behaviourManager->LockTempBehaviour(behaviourCode);
    animator()->setBool(jumpBool, true);
    onTakeOff();
    capsule()->friction = 0;
    // The speed that just reaches jumpHeight: for gravity 9.81 and a height of 1.5, the root of
    // 29.43, about 5.4 metres a second.
    body()->velocity.y = std::sqrt(2 * std::abs(physics::kGravity.y) * jumpHeight);
}

void MoveBehaviour::followJump(bool grounded) {
    // The forward push stops on contact, so the character is not pressed against what it hits, and
    // also once the lock is gone.
    if (!grounded && !isColliding && behaviourManager->GetTempLockStatus()) {
        const float push = jumpIntertialForce * math::length(physics::kGravity) * sprintSpeed;
        body()->addForce(object().forward() * push, physics::ForceMode::Acceleration);
    }
    // A body that was stopped by the ground within one step has landed too.
    if (grounded && body()->velocity.y < kRestingSpeed) land();
}

void MoveBehaviour::land() {
    animator()->setBool(BehaviourManager::groundedBool, true);
    animator()->setBool(jumpBool, false);
    capsule()->friction = kGrip;
    behaviourManager->UnlockTempBehaviour(behaviourCode);
    onLanding();
}

// As a velocity rather than a move, so that walls stop the character.
void MoveBehaviour::onRootMotion() {
    // A zero time step would divide by zero below.
    if (!isCurrent() || timing::delta() == 0) return;
    const Vec3 stride = animator()->deltaPosition() / timing::delta();
    // The vertical speed is kept, so the animation does not cancel gravity or a jump.
    body()->velocity = {stride.x, body()->velocity.y, stride.z};
}

void MoveBehaviour::onCollisionStay(const physics::Collision& collision) {
    isColliding = true;
    // A floor's normal has a height near 1 and a wall's near 0; up to 0.1, a slope of about 84
    // degrees or more, the character slides instead of sticking.
    if (isCurrent() && collision.points.front().normal.y <= kSteepestWallNormal) capsule()->friction = 0;
}

void MoveBehaviour::onCollisionExit(const physics::Collision& /*collision*/) {
    isColliding = false;
    if (behaviourManager) capsule()->friction = kGrip;
}
