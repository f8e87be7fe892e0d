/*
 * Bends chains of joints toward a target on top of the animated pose. The start records which way
 * each segment faces at rest; each late frame then bends the segments in list order, and the next
 * frame first restores the saved rotations. The angles are kept between frames, so the look
 * follows its target smoothly.
 */
#include "fight/fighters/head_look.h"

#include <algorithm>

namespace {

/// The joints of a segment, from the last up to the first.
List<Ref<Object>> jointsOf(const BendingSegment& segment) {
    List<Ref<Object>> joints{segment.lastTransform};
    while (joints.back() != segment.firstTransform) joints.push_back(joints.back()->parent());
    return joints;
}

/// How far the segment bends for a point that lies `angle` away.
float bendFor(const BendingSegment& segment, float angle) {
    const float size = std::abs(angle);
    // With a threshold of 10, a multiplier of 0.5, a greatest difference of 30 and a greatest bend
    // of 80, an angle of 5 gives no bend, 50 gives 20, and 90 gives 60, because the look may lag
    // by no more than 30. At 130 the limit of 80 wins.
    const float eager = std::max(0.0f, size - segment.thresholdAngleDifference) * segment.bendingMultiplier;
    return math::sign(angle) * std::min(std::max(eager, size - segment.maxAngleDifference), segment.maxBendingAngle);
}

}  // namespace

RECORD(BendingSegment) {
    FIELDS(firstTransform, lastTransform, thresholdAngleDifference, bendingMultiplier, maxAngleDifference);
    FIELDS(maxBendingAngle, responsiveness, angleH, angleV);
}

RECORD(NonAffectedJoints) { FIELDS(joint, effect); }

COMPONENT(HeadLookController, Component) { FIELDS(segments, nonAffectedJoints, target, ATarget); }

void HeadLookController::onStart() {
    for (BendingSegment& segment : segments) {
        const Object& base = *segment.firstTransform->parent();
        // Stored relative to the parent of the first joint, so the rest direction turns with the
        // body.
        segment.referenceLookDir = base.directionToLocal(object().forward());
        segment.referenceUpDir = segment.dirUp = base.directionToLocal(object().up());
        segment.chainLength = jointsOf(segment).count();
    }
}

// Takes the last bend back, so that it does not add up on joints that no clip poses.
void HeadLookController::onFrame() {
    for (BendingSegment& segment : segments) {
        const List<Ref<Object>> joints = jointsOf(segment);
        // Uses the same order, last joint first, in which bend saved them; before the first bend
        // there is nothing to restore.
        for (int i = 0; i < segment.origRotations.count(); ++i) joints[i]->setLocalRotation(segment.origRotations[i]);
    }
}

void HeadLookController::onLateFrame() {
    if (ATarget) target = ATarget->position();
    List<Quat> animated;
    // Taken before any bending. An effect of 1 later brings this rotation back in full, while 0
    // leaves the joint bent.
    for (const NonAffectedJoints& kept : nonAffectedJoints) animated.push_back(kept.joint->rotation());
    for (BendingSegment& segment : segments) bend(segment);
    for (int i = 0; i < animated.count(); ++i) {
        Object& joint = *nonAffectedJoints[i].joint;
        joint.setRotation(math::slerp(joint.rotation(), animated[i], nonAffectedJoints[i].effect));
    }
}

void HeadLookController::bend(BendingSegment& segment) const {
    const Quat frame = segment.firstTransform->parent()->rotation() *
                       math::lookRotation(segment.referenceLookDir, segment.referenceUpDir);
    const Vec3 toTarget = math::inverse(frame) * (target - segment.lastTransform->position());
    const Vec3 wanted = math::eulerAngles(math::lookRotation(toTarget));
    const float step = timing::delta() * segment.responsiveness;
    // The difference is signed, so 350 degrees counts as -10 and the head turns the short way.
    segment.angleH = math::lerp(segment.angleH, bendFor(segment, math::deltaAngle(0, wanted.y)), step);
    segment.angleV = math::lerp(segment.angleV, bendFor(segment, math::deltaAngle(0, wanted.x)), step);

    // Turns the bend from the segment's frame into a world rotation, which can be applied to each
    // joint directly.
    const Quat whole = frame * math::euler(segment.angleV, segment.angleH, 0) * math::inverse(frame);
    // Each joint takes an equal share, and turning a parent carries its children along: with three
    // joints, a bend of 30 degrees is 10 for each, and the last one ends up turned by all 30.
    const Quat share = math::slerp(math::kNoRotation, whole, 1 / static_cast<float>(segment.chainLength));
    segment.origRotations.clear();
    for (const Ref<Object>& joint : jointsOf(segment)) {
        segment.origRotations.push_back(joint->localRotation());
        joint->setRotation(share * joint->rotation());
    }
}

COMPONENT(IKPlayer, Component) {
    FIELDS(HeadPos, animator, HeadObj, _Weight, _BodyWeight, _HeadWeight, _EyesWeight, _ClampWeight);
}

COMPONENT(NeckRotate, Component) { FIELDS(animator, HeadBone, LookTarget); }
