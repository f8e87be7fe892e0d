// Climbing onto the top of a wall.
#include "platform/animation/animator.h"
#include "traversal/climbing/climber.h"
#include "traversal/climbing/probes.h"

namespace {

constexpr float kMargin = 0.1f;
constexpr float kSteepLedge = 25;  ///< Degrees.
constexpr float kCeilingRayDrop = 0.05f;
constexpr float kLyingAngle = 60;  ///< Facing nearer to up than this, he is lined up first.
constexpr float kLinedUp = 0.2f;   ///< Degrees.
constexpr float kLineUpRate = 0.5f;
constexpr float kClimbUpFade = 0.1f;

// Normalised times of "ClimbUpWall".
constexpr float kMatchStart = 0.1f;
constexpr float kMatchEnd = 0.4f;
constexpr float kOnTop = 0.9f;

}  // namespace

// Until a climb-up is under way this only checks for one. Once AlignClimb has cleared inAlingClimb
// and "ClimbUpWall" plays, it pulls the body toward upPoint between 0.1 and 0.4 of the clip, and
// exits past 0.9.
void Climber::ClimbUpHandle() {
    if (inClimbJump || isWalking() || !dragInfo.inDrag || isPulled()) return;
    if (!inClimbUp || inAlingClimb) {
        CheckClimbUp(false);
        return;
    }
    if (!isInState("ClimbUpWall")) return;
    anim::Animator& animator = *rig().animator;
    if (!animator.inTransition()) {
        animator.matchTarget({.position = upPoint + math::kUp * kMargin,
                              .yaw = object().eulerAngles().y,
                              .positionWeights = {0, 1, 1},
                              .rotationWeight = 1,
                              .start = kMatchStart,
                              .end = kMatchEnd});
    }
    if (animator.state().normalizedTime > kOnTop) {
        say(messages().climbedUp);
        ExitClimb();
    }
}

// Goes on only when canMoveClimb is false, that is, when the wall doesn't continue the way he
// pushes. ignoreInput replaces the player's request but none of the other conditions.
void Climber::CheckClimbUp(bool ignoreInput) {
    const bool asked = autoClimbEdge ? vertical > 0 : climbEdgeInput.GetButtonDown();
    if (const char* message = messages().climbUpChecked)
        climbUpLines_[ignoreInput ? 1 : 0].info("{}{}", message, text::boolean(ignoreInput));
    if (canMoveClimb || inClimbUp || !(ignoreInput || asked)) return;
    say(messages().climbUpAsked);
    // Runs before the ledge is looked for, so its effects stay even when none is found.
    onClimbUpAsked();

    const physics::Hit ledge = findLedge();
    if (!ledge) return;
    const Object& body = object();
    const Vec3 lift = math::angle(math::kUp, ledge.normal) > kSteepLedge ? math::kUp * radius() : math::kZero;
    const Vec3 hands = body.pointToLocal(ledge.point + lift - body.forward() * (climbUpMinThickness / 2));
    // The ledge gives the sideways place and the height; the depth is always one radius ahead of
    // the body.
    upPoint = body.pointToWorld({hands.x, hands.y, radius()});

    const Vec3 underLedge = ledge.point - math::kUp * kCeilingRayDrop;
    if (const physics::Hit ceiling = rayFrom(underLedge, math::kUp, height(), obstacle, debugClimbUp)) {
        // With a height of 1.8, a ceiling 0.9 or less above the ray's start refuses the climb,
        // while one at 1.2 only brings the message.
        if (ceiling.distance <= height() / 2) return;
        say(messages().lowCeiling);
    }
    ClimbUp();
}

/// The surface on top of the wall, if there is room to get there.
physics::Hit Climber::findLedge() const {
    const Vec3 forward = object().forward();
    // Starts a little before the wall, so the upward probe doesn't begin inside it.
    const Vec3 beforeWall = dragInfo.position() - forward * kMargin;
    const Vec3 aboveEdge = beforeWall + math::kUp * (height() / 4);
    if (probe({beforeWall, aboveEdge}, obstacle, debugClimbUp)) return {};
    if (rayFrom(aboveEdge, forward, climbUpMinSpace + kMargin, obstacle, debugClimbUp)) return {};
    const Vec3 overLedge = aboveEdge + forward * (climbUpMinThickness + kMargin);
    // The ray starts a quarter of a height above the grab point and is half a height long. An
    // upright body of 1.8 thus finds a top from 0.45 above the hands to 0.45 below. The top must
    // be on a ground layer.
    return rayFrom(overLedge, -object().up(), height() / 2, rig().ground, debugClimbUp);
}

void Climber::ClimbUp() {
    startRoutine(AlignClimb());
    inClimbUp = true;
}

// Only a body that faces within 60 degrees of up goes through the loop; an upright one starts the
// clip at once. Progress grows by 0.5 a second, so lining up lasts 2 seconds at most, and less
// once the angles agree to within 0.2.
Routine Climber::AlignClimb() {
    say(messages().liningUp);
    inAlingClimb = true;
    Object& body = object();
    const Vec3 level = math::flat(body.forward());
    const bool lying = math::angle(math::kUp, body.forward()) < kLyingAngle;
    const Quat facingWall = math::lookRotation(-dragInfo.normal);
    rig().animator->setFloat("InputVertical", 1);

    for (float progress = 0; lying && progress < 1;) {
        if (math::distance(math::eulerAngles(facingWall), body.eulerAngles()) <= kLinedUp) break;
        rig().animator->setFloat("InputVertical", 1);
        progress += timing::delta() * kLineUpRate;
        // One radius back from the grab point, to leave the body room to turn upright.
        const Vec3 place = bodyPositionFor(dragInfo.position() - level * radius());
        body.setPose(math::slerp(body.position(), place, progress), math::slerp(body.rotation(), facingWall, progress));
        co_await until::nextFrame();
    }
    rig().animator->crossFade("ClimbUpWall", kClimbUpFade);
    inAlingClimb = false;
}
