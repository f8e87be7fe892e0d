// Jumping from one hold to another.
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "traversal/climbing/climber.h"
#include "traversal/climbing/probes.h"

namespace {

constexpr float kCameraTurnedAway = 60;  ///< Degrees, beyond which "right" is the camera's.

// The rays that sweep the body's outline along a jump.
constexpr int kSweepRows = 10;
constexpr int kSweepColumns = 5;
// The five columns start at -1 radius and step by 0.44, so the last is at about 0.78.
constexpr float kSweepColumnGap = 0.2f / 0.45f;  ///< In capsule radii.

// Normalised times of "ClimbJump".
constexpr float kTakeOff = 0.25f;
constexpr float kLanding = 0.8f;

}  // namespace

// Chooses the landing and starts the clip; ApplyClimbJump moves the body. The test for the
// "ClimbJump" state keeps a new jump from starting while the last clip still plays, even after
// inClimbJump has been cleared.
void Climber::ClimbJumpHandle() {
    if (isWalking() || !dragInfo.inDrag || inClimbUp || inClimbEnter || inClimbJump) return;
    if (!climbJumpInput.GetButton() || input == math::kZero || isInState("ClimbJump")) return;

    const Vec3 forward = object().forward();
    Vec3 side = object().right();
    if (const Ref<render::Camera> camera = render::Camera::main()) {
        if (math::angle(side, camera->object().right()) > kCameraTurnedAway) side = camera->object().right();
    }
    if (isJumpBlocked(side)) return;

    const Vec3 start = handTargetPosition() - forward * kProbeSetback;
    const Vec3 end = start + (side * horizontal + math::kUp * vertical) * (climbJumpDistance * reach());
    // A wall that crosses the path is taken first. Otherwise the second ray looks forward from the
    // end of the path, for a wall that goes on there. With horizontal 1, vertical 0, a distance of
    // 2 and a reach of 1, that end is 2 units to the side.
    const physics::Hit across = probe({start, end}, draggableWall, debugClimbJump);
    const physics::Hit wall = across ? across : rayFrom(end, forward, climbJumpDepth, draggableWall, debugClimbJump);
    if (!isValidHit(wall)) return;
    const bool feetInGround =
        static_cast<bool>(rayFrom(wall.point + wall.normal * radius(), -math::kUp, height(), rig().ground));
    // Ground within one body height below the landing rules out a downward jump.
    if (feetInGround && vertical < 0) return;

    jumpRotation = math::lookRotation(-wall.normal);
    // The landing has its own record, because ApplyClimbJump keeps rewriting dragInfo with the
    // wall now before the body.
    jumDragInfo.take(wall);
    dragInfo.setCollider(wall.collider);
    dragInfo.setPosition(wall.point);
    ClimbJump();
    say(across ? messages().jumpAcross : messages().jumpAlong);
}

// Sweeps from the feet to nine tenths of the height. A hit that is both on a wall layer and
// climbable doesn't block the jump.
bool Climber::isJumpBlocked(Vec3 side) const {
    const Object& body = object();
    const Vec3 way = math::normalized(side * input.x + body.up() * input.z);
    for (int row = 0; row < kSweepRows; ++row) {
        const Vec3 middle = body.position() + body.up() * (height() * static_cast<float>(row) / kSweepRows);
        for (int column = 0; column < kSweepColumns; ++column) {
            const Vec3 start = middle + side * (radius() * (kSweepColumnGap * static_cast<float>(column) - 1));
            const physics::Hit met = rayFrom(start, way, climbJumpDistance * reach(), obstacle, debugClimbJump);
            if (met && !(draggableWall.has(met.object()->layer()) && isClimbable(met))) return true;
        }
    }
    return false;
}

void Climber::ClimbJump() {
    inClimbJump = true;
    setMoveFloats(Vec2{input.x, input.z} * reach());
    rig().animator->crossFade("ClimbJump", kFade);
}

void Climber::ApplyClimbJump() {
    Object& body = object();
    if (isInState("ClimbJump")) {
        say(messages().jumpPlaying);
        const Vec3 landing = bodyPositionFor(jumDragInfo.position());
        const float time = rig().animator->state().normalizedTime;
        if (!rig().animator->inTransition() && time >= kTakeOff) {
            // The share runs from 0 at a clip time of 0.25 to about 0.69 at 0.8. It is applied to
            // the current pose, not the one at take-off, so the gap closes faster and faster. Past
            // 0.8 the pose is set to the landing outright.
            const float share = (time - kTakeOff) / kLanding;
            body.setPose(math::lerp(body.position(), landing, share), math::lerp(body.rotation(), jumpRotation, share));
            say(messages().jumpFlying);
        }
        if (time > kLanding) {
            inClimbJump = false;
            body.setPose(landing, jumpRotation);
            say(messages().jumpLanded);
        }
    }
    // Runs whether or not the clip plays, so the hold stays up to date during the flight too.
    const physics::Hit wall =
        rayFrom(handTargetPosition() - body.forward() * kProbeSetback, body.forward(), 1, draggableWall);
    if (!isValidHit(wall)) return;
    dragInfo.canGo = true;
    dragInfo.take(wall);
    say(messages().jumpWallFound);
}
