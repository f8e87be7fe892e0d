// Finding a wall, taking hold of it and letting go.
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "traversal/climbing/climber.h"

namespace {

constexpr float kLetGoDelay = 0.5f;  ///< Seconds after an entry.
constexpr float kGrabDelay = 2;      ///< Seconds after an entry or an exit.
constexpr float kLeaningAngle = 80;  ///< Facing nearer to up than this, he leans.
constexpr float kFootRayLift = 0.1f;
constexpr float kFootRayLength = 0.5f;

}  // namespace

// Looks for a wall only while not hanging, then lets one button both grab and let go, and ends
// with ClimbMovement, which returns at once unless he hangs. The delays in canGrab and mayLetGo
// both count from oldInput, which takeHold and ExitClimb set, so the press that took hold can't
// release him in the same moment.
void Climber::ClimbHandle() {
    if (!dragInfo.inDrag) findWall();
    if (dragInfo.canGo && !inClimbEnter) {
        keepGrabPointAtHands();
        const bool mayLetGo = dragInfo.inDrag && input == math::kZero && timing::now() > oldInput + kLetGoDelay;
        if (enterExitInput.GetButtonDown() && mayLetGo) {
            say(messages().letGo);
            ExitClimb();
        } else if (canGrab() && (enterExitInput.GetButton() || grabPush() > kDeadZone)) {
            say(messages().grabbed);
            takeHold();
        }
    }
    ClimbMovement();
}

// The setback moves the start of the ray back and lengthens it by the same amount, so the reach
// before the hands doesn't change. A miss clears canGo; a hit that isValidHit refuses returns
// false and leaves canGo as it was.
bool Climber::findWall(float setback) {
    const Vec3 forward = object().forward();
    const physics::Hit wall =
        rayFrom(handTargetPosition() - forward * setback, forward, climbEnterMaxDistance + setback, draggableWall);
    if (!wall) dragInfo.canGo = false;
    if (!isValidHit(wall)) return false;
    if (!dragInfo.canGo) say(messages().wallFound);  // Said when a wall comes in reach, not in every frame after.
    dragInfo.canGo = true;
    dragInfo.take(wall);
    return true;
}

// Refreshes the collider and the depth of the grab point but not its normal. A miss leaves the
// point alone.
void Climber::keepGrabPointAtHands() {
    const Vec3 forward = object().forward();
    const float size = radius() / 2;
    const physics::Hit wall = physics::sphereCast(handTargetPosition() - forward * size, size, forward,
                                                  climbEnterMaxDistance, {draggableWall, physics::Triggers::Skip});
    if (!wall) return;
    const Vec3 hands = handTarget->localPosition();
    dragInfo.setCollider(wall.collider);
    // Sideways place and height come from the hand target, and only the depth from the hit: hands
    // at {0, 1.5, 0.2} and a hit at {0.1, 1.4, 0.6} in body space give {0, 1.5, 0.6}.
    dragInfo.setPosition(object().pointToWorld({hands.x, hands.y, object().pointToLocal(wall.point).z}));
}

bool Climber::canGrab() const { return dragInfo.canGo && !dragInfo.inDrag && timing::now() > oldInput + kGrabDelay; }

// Doesn't ask canGrab, so the two-second delay doesn't hold this entry back.
void Climber::EnterClimb() {
    if (anotherIsEngaged()) return;
    // A zip ends with the body on the wall's very surface, so the search starts behind it.
    if (dragInfo.inDrag || findWall(kProbeSetback)) takeHold();
}

void Climber::takeHold() {
    takeControl();
    oldInput = timing::now();
    rig().body->setKinematic(true);

    const bool fromGround = canEnterFromGround();
    rig().animator->speed = 1;
    rig().animator->crossFade(fromGround ? "EnterClimbGrounded" : "EnterClimbAir", kFade);
    rideWall();
    if (fromGround) {
        object().setPosition(bodyPositionFor(dragInfo.position()));
        dragInfo.inDrag = true;
    } else {
        startRoutine(EnterClimbAlignment());
    }
    reportHanging();
    say(messages().entered);
    onEnterClimb.run();
}

bool Climber::canEnterFromGround() const {
    const Object& body = object();
    const Vec3 grab = dragInfo.position();
    const Vec3 base = Vec3{grab.x, body.position().y, grab.z} - body.forward() * radius();
    return isGrounded() && !rayFrom(base + body.up() * height(), body.up(), height() / 2, obstacle) &&
           isClimbable(rayFrom(base + body.up() * (height() * climbUpHeight), body.forward(), 1, draggableWall));
}

// Turns him to the wall over several frames; at a climbEnterSpeed of 2 that takes half a second.
// While inClimbEnter is set, ClimbHandle neither grabs nor lets go and ClimbJumpHandle starts no
// jump. An exit on the way clears inDrag, which ends the loop and skips the last placement.
Routine Climber::EnterClimbAlignment() {
    inClimbEnter = true;
    dragInfo.inDrag = true;
    const Quat start = object().rotation();
    const Quat facingWall = math::lookRotation(-dragInfo.normal);
    for (float progress = 0; progress < 1 && dragInfo.inDrag;) {
        progress += timing::delta() * climbEnterSpeed;
        object().setRotation(math::lerp(start, facingWall, progress));
        object().setPosition(bodyPositionFor(dragInfo.position()));
        co_await until::nextFrame();
    }
    if (dragInfo.inDrag) object().setPosition(bodyPositionFor(dragInfo.position()));
    inClimbEnter = false;
}

void Climber::ExitClimb() {
    // Read before inDrag is cleared, because stepOffWall and returnControl depend on it.
    const bool wasHanging = dragInfo.inDrag;
    oldInput = timing::now();
    dragInfo.canGo = false;
    dragInfo.inDrag = false;
    inClimbJump = false;
    rig().body->setKinematic(false);
    // After a climb-up he is on top of the wall, so he must not be moved back off it. That is why
    // inClimbUp is cleared only further down.
    if (wasHanging && !inClimbUp) stepOffWall();
    object().setEulerAngles({0, object().eulerAngles().y, 0});

    returnControl(wasHanging);
    inClimbUp = false;
    reportHanging();
    say(messages().exited);
    leaveWallParent();
    onExitClimb.run();
}

void Climber::stepOffWall() {
    Object& body = object();
    // Measured before the body moves, so the clip fits the place he leaves. The ray starts 0.1
    // above the feet and ends 0.4 below them.
    const bool overGround = static_cast<bool>(
        rayFrom(body.position() + math::kUp * kFootRayLift, -math::kUp, kFootRayLength, rig().ground));
    if (const auto distance = exitDistance(math::angle(body.forward(), math::kUp) < kLeaningAngle)) {
        const Vec3 away = -math::normalized(math::flat(body.forward()));
        // The grab point is at hand height, so the landing is one body height lower: a grab at 3
        // with a height of 1.8 gives 1.2.
        body.setPosition(clearOfScenery(dragInfo.position() + away * *distance - math::kUp * height()));
    }
    rig().animator->crossFade(overGround ? "ExitGrounded" : "ExitAir", kFade);
}

/// Brings a landing place back in front of any wall on the way there, and up onto any ground above it.
Vec3 Climber::clearOfScenery(Vec3 landing) const {
    const LayerMask scenery = draggableWall | obstacle | rig().ground;
    const Vec3 lift = math::kUp * (height() / 2);
    const Vec3 from = object().position() + lift;
    const Vec3 way = landing + lift - from;
    const Vec3 direction = math::normalized(way);
    if (const physics::Hit wall = rayFrom(from, direction, math::length(way) + radius(), scenery)) {
        // Stops one radius short of the wall: a hit at 1.5 with a radius of 0.3 leaves 1.2 of the
        // way.
        landing = from + direction * std::max(wall.distance - radius(), 0.0f) - lift;
    }
    // The ray ends at the landing place itself, so it can raise him but never lower him.
    if (const physics::Hit ground = rayFrom(landing + lift, -math::kUp, lift.y, scenery)) landing = ground.point;
    return landing;
}

// Ends the hang without the step off the wall, the exit clip, returnControl or onExitClimb, and
// leaves oldInput alone.
void Climber::dropHold() {
    dragInfo.canGo = false;
    dragInfo.inDrag = false;
    inClimbJump = false;
    inClimbUp = false;
    leaveWallParent();
    rig().body->setKinematic(false);
    if (rig().animator) reportHanging();
}

void Climber::rideWall() {
    const Ref<Object> carrier = dragInfo.wallParent();
    if (carrier && carrier != object().parent() && !carrier->isStatic()) object().setParent(carrier);
}

// Detaches him only if the wall's carrier is still his parent, so a parent set elsewhere stays.
void Climber::leaveWallParent() {
    const Ref<Object> carrier = dragInfo.wallParent();
    if (carrier && carrier == object().parent()) object().setParent(nullptr);
}
