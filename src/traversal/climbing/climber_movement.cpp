// Moving along a wall and staying turned to it.
#include "platform/animation/animator.h"
#include "traversal/climbing/climber.h"
#include "traversal/climbing/probes.h"

namespace {

constexpr float kMoveDamping = 0.2f;
constexpr float kEaseInRate = 5;
constexpr float kFastestTurn = 0.2f;  ///< The share of a turn made in one frame, at the end of the clip's cycle.
constexpr float kRollRate = 2;

float pick(float push, float positive, float negative) { return push > 0 ? positive : (push < 0 ? negative : 0); }

}  // namespace

// Stores the input in horizontal and vertical, which ClimbJumpHandle and CheckClimbUp read later.
// canGo follows canMoveClimb here, so while the way is closed dragInfo.position() gives the stored
// world point.
void Climber::ClimbMovement() {
    if (!dragInfo.inDrag) return;
    rideWall();
    horizontal = input.x;
    vertical = input.z;
    canMoveClimb = CheckCanMoveClimb();
    dragInfo.canGo = canMoveClimb;
    if (canMoveClimb) {
        setMoveFloats(Vec2{horizontal, vertical} * reach(), kMoveDamping);
        onProgress(true);
    } else if (!inAlingClimb && !inClimbJump) {
        // Lining up and jumping set these floats themselves, so they are not eased to zero then.
        setMoveFloats({}, kMoveDamping);
    }

    const Vec3 up = object().up();
    // The ray starts at half height and is one height long, so it meets ground up to half a height
    // below the feet.
    if (input.z < 0 && rayFrom(object().position() + up * (height() / 2), -up, height(), rig().ground)) {
        say(messages().climbedDown);
        onProgress(false);
        ExitClimb();
    }
}

bool Climber::CheckCanMoveClimb() {
    // The last real push is kept, so a climber at rest is still probed in the direction he last
    // moved.
    if (math::length(input) > kDeadZone) lastInput = input;
    const Vec3 right = object().right();
    const Vec3 up = object().up();
    const Vec3 forward = object().forward();

    const Vec3 way = right * lastInput.x + up * (offsetHandTarget + lastInput.z) - forward * kProbeSetback;
    const physics::Hit inTheWay =
        vCapsuleHelper_KRV::CheckCapsule(*rig().capsule, way, obstacle, debugRays && debugClimbMovement);
    // An obstacle that can itself be climbed doesn't stop him.
    if ((inTheWay && !isClimbable(inTheWay)) || inClimbJump || inClimbUp) return false;

    // Only the sign of the push counts: -0.3 with a lastPointDistanceH of 0.4 gives -0.4.
    const Vec3 sideways = right * pick(lastInput.x, lastPointDistanceH, -lastPointDistanceH);
    const Vec3 upward = up * pick(lastInput.z, lastPointDistanceVUp, -lastPointDistanceVDown);
    const Vec3 center = handTargetPosition() + up * offsetHandTarget;
    const Vec3 ahead = center + sideways + upward;
    // The three lines look in turn for a wall across the way, the same wall going on, and a face
    // round an outer corner. The first valid hit wins, so their order matters.
    const Vec3 inside = ahead + forward * (2 * radius());
    const physics::Hit wall = firstWall({{center, ahead}, {ahead, inside}, cornerLine(ahead, inside, upward)},
                                        &Climber::isValidHit, debugClimbMovement);
    if (!wall) return false;
    // Only the collider and normal are taken; the position comes from keepGrabPointAtHands.
    dragInfo.setCollider(wall.collider);
    dragInfo.normal = wall.normal;
    return true;
}

/// Runs back from a probe that went past an edge, to meet the face round the corner.
vLine_KRV Climber::cornerLine(Vec3 ahead, Vec3 inside, Vec3 upward) const {
    const Vec3 depth = object().forward() * radius();
    const Vec3 back = object().right() * ((radius() + lastPointDistanceH) * input.x) + upward;
    return {ahead + depth / 2.0f, inside - back + depth};
}

// A hit that `accepts` refuses doesn't end the search; the next line is tried. The result is an
// empty hit when none is accepted.
physics::Hit Climber::firstWall(std::initializer_list<vLine_KRV> lines,
                                bool (Climber::*accepts)(const physics::Hit&) const, bool topic) const {
    for (const vLine_KRV& line : lines) {
        physics::Hit met = probe(line, draggableWall, topic);
        if ((this->*accepts)(met)) return met;
    }
    return {};
}

// Turns first, so the step runs along the new right and up. posTransition eases toward 1, which
// blends the body onto the grab point instead of snapping it there.
void Climber::ApplyClimbMovement() {
    CalculateMovementRotation();
    posTransition = math::lerp(posTransition, 1, timing::delta() * kEaseInRate);
    const float push = math::length(input);
    if (push <= kDeadZone) return;

    Object& body = object();
    const Vec3 pace = moveUsingRootMotion ? body.directionToLocal(rig().animator->deltaPosition())
                                          : Vec3{input.x, input.z, 0} * timing::delta();
    // Without root motion the push counts twice: an input of 0.5 moves him at a quarter of
    // climbSpeed.
    const Vec3 step = (body.right() * pace.x + body.up() * pace.y) * (climbSpeed * push);
    body.setPosition(math::lerp(body.position(), bodyPositionFor(dragInfo.position()) + step, posTransition));
}

// Repeats the three-line search of CheckCanMoveClimb from the lower body. The wall found gives the
// heading, and the point from CheckBasePoint, if there is one, the pitch.
void Climber::CalculateMovementRotation() {
    if (math::length(input) < kDeadZone) return;
    const Object& body = object();
    const Vec3 upward = body.up() * (lastInput.z * lastPointDistanceVUp);
    const Vec3 base = body.position() + body.up() * (radius() + offsetBase);
    const Vec3 ahead = base + body.right() * (lastInput.x * lastPointDistanceH) + upward;
    const Vec3 inside = ahead + body.forward() * climbEnterMaxDistance;
    const physics::Hit wall = firstWall({{base, ahead}, {ahead, inside}, cornerLine(ahead, inside, upward)},
                                        &Climber::isClimbable, debugBaseRotation);
    if (!wall) return;
    const physics::Hit atBase = CheckBasePoint();
    RotateTo(-wall.normal, atBase ? atBase.point : wall.point);
}

physics::Hit Climber::CheckBasePoint() const {
    const Object& body = object();
    const Vec3 level = math::flat(body.forward());
    // Starts two radii behind the body, so a wall that the body touches or overlaps is still
    // ahead.
    const Vec3 start = body.position() + body.up() * (radius() + offsetBase) - level * (2 * radius());
    const Vec3 end = body.position() + level * (radius() + 1);
    return firstWall({{start, end}, {end, end + level + math::kUp}, {end, end + level - math::kUp}},
                     &Climber::isClimbable, debugBaseRotation);
}

/// Faces along `direction`, pitched so that the body lies along the wall from the hands down to `point`.
void Climber::RotateTo(Vec3 direction, Vec3 point) {
    Object& body = object();
    // On a vertical wall the line from the hands to the base points straight down, and the quarter
    // turn makes it point level into the wall, for a pitch of 0.
    const Vec3 intoWall = math::angleAxis(-90, body.right()) * (point - dragInfo.position());
    const float pitch = math::eulerAngles(math::lookRotation(intoWall)).x;
    const Quat target = math::euler(pitch, math::heading(direction), body.eulerAngles().z);
    // Keeps the fraction of the clip time: 3.25 gives 0.25, so 0.05 of the turn is made.
    const float cycle = math::repeat(rig().animator->state().normalizedTime, 1);
    body.setRotation(math::lerp(body.rotation(), target, cycle * kFastestTurn));
}

// Eases his roll toward that of the volume he is in. RotateTo keeps the current roll, so it
// doesn't undo this.
void Climber::OnTriggerStayEvent(physics::Collider& volume) {
    if (!dragInfo.inDrag || inClimbJump || math::length(input) <= kDeadZone || !volume.hasTag("ClimbDirection")) return;
    Vec3 angles = object().eulerAngles();
    angles.z = math::lerpAngle(angles.z, volume.object().eulerAngles().z, kRollRate * timing::kPhysicsStep);
    object().setEulerAngles(angles);
}
