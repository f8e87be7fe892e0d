// Keeping the hands on the wall. They keep the height that the clip gives them.
#include "platform/animation/animator.h"
#include "traversal/climbing/climber.h"

namespace {

constexpr float kWeightRate = 2;
constexpr float kSearchRate = 5;  ///< How fast a hand that has no wall before it moves toward one.
constexpr float kRayDrop = 0.2f;

}  // namespace

void Climber::onIk() {
    // The weight drops to zero at once, so the next hold fades in from nothing.
    if (isWalking() || isPulled() || inClimbJump || inClimbUp || !dragInfo.inDrag) {
        ikWeight = 0;
        return;
    }
    // Closes a share of the remaining gap: 0.04 of it in a frame of 0.02 seconds.
    ikWeight = math::lerp(ikWeight, 1, kWeightRate * timing::delta());

    const Object& body = object();
    anim::Animator& animator = *rig().animator;
    const Vec3 left = body.pointToLocal(animator.bone(anim::Bone::LeftHand)->position());
    const Vec3 right = body.pointToLocal(animator.bone(anim::Bone::RightHand)->position());
    placeHand(targetPositionL, left, right);
    placeHand(targetPositionR, right, left);

    const auto aim = [&](anim::HandGoal& goal, Vec3 target, float level, Vec3 offset) {
        goal.position = body.position() + body.directionToWorld(Vec3{target.x, level, target.z}) + offset;
        goal.positionWeight = ikWeight;
    };
    lHandPos = body.directionToWorld(offsetHandPositionL);
    rHandPos = body.directionToWorld(offsetHandPositionR);
    aim(animator.ik().leftHand, targetPositionL, left.y, lHandPos);
    aim(animator.ik().rightHand, targetPositionR, right.y, rHandPos);
}

/// All three points are in body space.
void Climber::placeHand(Vec3& target, Vec3 hand, Vec3 otherHand) const {
    const Object& body = object();
    // Starts behind the hand, so that a hand already sunk into the wall still has the surface
    // ahead of the ray.
    const Vec3 behindHand = body.pointToWorld(hand) - body.forward() * kProbeSetback - body.up() * kRayDrop;
    if (const physics::Hit wall = rayFrom(behindHand, body.forward(), 1, draggableWall, debugHandIK)) {
        target = body.pointToLocal(wall.point);
        return;
    }
    // With no wall before the hand, the depth comes from the wall before the body's middle, or
    // else from the other hand.
    const physics::Hit middle =
        rayFrom(body.pointToWorld({0, hand.y, 0}), body.forward(), 1, draggableWall, debugHandIK);
    const Vec3 hold = middle ? body.pointToLocal(middle.point) : otherHand;
    // The target's x goes to 0, so the hand creeps in toward the middle of the body, by a tenth of
    // the gap in a frame of 0.02 seconds.
    target = math::lerp(target, {0, hold.y, hold.z}, kSearchRate * timing::delta());
}
