#pragma once

#include "platform/animation/animator.h"

/// A chain of joints that bends toward a point.
struct BendingSegment {
    Ref<Object> firstTransform;
    Ref<Object> lastTransform;           ///< At or below the first.
    float thresholdAngleDifference = 0;  ///< Smaller angles are left to the eyes.
    float bendingMultiplier = 0.6f;
    float maxAngleDifference = 30;  ///< How far the chain may fall short of the point.
    float maxBendingAngle = 80;
    float responsiveness = 5;

    float angleH = 0;  ///< The present bend to the side.
    float angleV = 0;  ///< The present bend downward.
    Vec3 dirUp;
    Vec3 referenceLookDir;  ///< Straight ahead, in the space of the first joint's parent.
    Vec3 referenceUpDir;
    int chainLength = 0;
    List<Quat> origRotations;  ///< The joints' local rotations before the last bend, from the last joint up.

    DESCRIBED_DATA(BendingSegment);
};

/// A joint that keeps part of its animated direction while those above it bend.
struct NonAffectedJoints {
    Ref<Object> joint;
    float effect = 0;  ///< The part kept.

    DESCRIBED_DATA(NonAffectedJoints);
};

/// Turns the head and the upper body toward a point, after the animation.
class HeadLookController : public Component {
public:
    List<BendingSegment> segments;
    List<NonAffectedJoints> nonAffectedJoints;
    Vec3 target;
    Ref<Object> ATarget;  ///< When set, the point is its position.

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void bend(BendingSegment& segment) const;

    DESCRIBED(HeadLookController);
};

/// Keeps `HeadPos` looking at its own position, which leaves it as it is.
class IKPlayer : public Component {
public:
    Ref<Object> HeadPos;

    // These have no effect.
    Ref<anim::Animator> animator;
    Ref<Object> HeadObj;
    float _Weight = 1;
    float _BodyWeight = 0.3f;
    float _HeadWeight = 0.6f;
    float _EyesWeight = 1;
    float _ClampWeight = 0.5f;

private:
    void onStart() override { onFrame(); }
    void onFrame() override { HeadPos->lookAt(HeadPos->position()); }

    DESCRIBED(IKPlayer);
};

/// Turns the head bone straight at a target, after the animation.
class NeckRotate : public Component {
public:
    Ref<anim::Animator> animator;
    Ref<Object> HeadBone;
    Ref<Object> LookTarget;

private:
    void onEnable() override { HeadBone = animator->bone(anim::Bone::Head); }
    void onLateFrame() override { HeadBone->lookAt(LookTarget->position()); }

    DESCRIBED(NeckRotate);
};
