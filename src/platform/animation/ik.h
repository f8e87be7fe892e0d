#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace anim {

/// The joints of the human rig that code asks for. Their objects carry these names.
enum class Bone { Hips, Spine, Chest, Head, LeftHand, RightHand, LeftFoot, RightFoot };

/// Where a wrist should be. The rotation's forward is along the fingers and its up out of the back of the hand.
struct HandGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

/// What the head should look at.
struct LookGoal {
    Vec3 position;
    float weight = 0;
    float bodyWeight = 0;  ///< The part of the turn that the chest takes.
};

/// The goals of one IK pass, in world space.
struct IkGoals {
    HandGoal leftHand;
    HandGoal rightHand;
    LookGoal look;
};

/// The object of that name or path that lies fewest levels below `root`, so that a figure's own joints come before
/// those of one it carries. Absent when there is none.
Ref<Object> findJoint(const Object& root, std::string_view path);
Ref<Object> findBone(const Object& root, Bone bone);

/// Bends the posed figure below `root` towards the goals.
void applyGoals(const Object& root, const IkGoals& goals);

}  // namespace anim
