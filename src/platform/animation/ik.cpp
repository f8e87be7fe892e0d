/*
 * Adjusts an already posed figure so that its head turns to a point and its hands meet their
 * goals, blending each by its weight. Bones are found by name below the root, and a missing bone
 * skips its goal. Arms are solved as a triangle of upper arm, lower arm and distance to the point,
 * all in world space.
 */
#include "platform/animation/ik.h"

#include <array>

#include "platform/math/scalar.h"

namespace anim {
namespace {

// Indexed by `Bone`, so the order must match that enum.
constexpr std::array kBoneNames{"Hips", "Spine", "Chest", "Head", "LeftHand", "RightHand", "LeftFoot", "RightFoot"};
constexpr float kLargestLookDegrees = 75;
constexpr float kLeftSide = -1;
constexpr float kRightSide = 1;

void turn(Object& joint, Quat byWorld) { joint.setRotation(byWorld * joint.rotation()); }

/// The angle, in degrees, between the sides `a` and `b` of a triangle.
float cornerAngle(float a, float b, float opposite) {
    // Law of cosines. The clamp handles points out of reach: sides of 0.3 and 0.3 with 0.7
    // opposite give about -1.7, which becomes -1 and so 180 degrees, a straight arm.
    return std::acos(math::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1)) * math::kRadToDeg;
}

/// Opens the elbow, a hinge about its x axis, until the arm is as long as needed; then swings the arm on to the point.
void reach(Object& shoulder, Object& elbow, const Object& wrist, Vec3 point) {
    const Vec3 origin = shoulder.position();
    const float upper = math::distance(origin, elbow.position());
    const float lower = math::distance(elbow.position(), wrist.position());
    // A bone without length would make the corner's formula divide by zero.
    if (upper * lower == 0) return;
    // A straight arm has a corner of 180 and thus a hinge angle of 0; a right angle gives -90.
    elbow.setLocalEulerAngles({cornerAngle(upper, lower, math::distance(origin, point)) - 180, 0, 0});
    // The wrist is read again because bending the elbow has just moved it.
    turn(shoulder, math::fromToRotation(wrist.position() - origin, point - origin));
}

void placeHand(const Object& root, Bone bone, float side, const HandGoal& goal) {
    if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) return;
    const Ref<Object> wrist = findBone(root, bone);
    if (!wrist || !wrist->parent()->parent()) return;
    // Taken before `reach` turns the arm, so that with a rotation weight of 0 the hand keeps its
    // animated world rotation.
    const Quat posed = wrist->rotation();
    if (goal.positionWeight > 0) {
        const Vec3 point = math::lerp(wrist->position(), goal.position, goal.positionWeight);
        reach(*wrist->parent()->parent(), *wrist->parent(), *wrist, point);
    }
    // At rest the fingers point down and the back of the hand faces outwards.
    const Quat fromRest = math::lookRotation({-side, 0, 0}, -math::kForward);
    wrist->setRotation(math::slerp(posed, goal.rotation * fromRest, goal.rotationWeight));
}

void turnHead(const Object& root, const LookGoal& goal) {
    if (goal.weight <= 0) return;
    const Ref<Object> head = findBone(root, Bone::Head);
    if (!head) return;
    Object& chest = *head->parent();
    const Quat facing = math::lookRotation(goal.position - head->position(), chest.up());
    const Quat reachable = math::rotateTowards(chest.rotation(), facing, kLargestLookDegrees);
    // Worked out before the chest turns and applied after it, because the chest carries the head
    // along and would otherwise add its turn twice.
    const Quat wanted = math::slerp(head->rotation(), reachable, goal.weight);
    chest.setRotation(math::slerp(chest.rotation(), reachable, goal.weight * goal.bodyWeight));
    head->setRotation(wanted);
}

}  // namespace

Ref<Object> findJoint(const Object& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Object*> queue = root.childList();
    // The queue grows while it is read, which visits nearer levels first. A match on the first
    // name whose remaining path is not found does not end the search.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->name() == name) {
            if (slash == std::string_view::npos) return candidate;
            if (const Ref<Object> found = candidate->findChild(path.substr(slash + 1))) return found;
        }
        queue.insert(queue.end(), candidate->childList().begin(), candidate->childList().end());
    }
    return {};
}

Ref<Object> findBone(const Object& root, Bone bone) { return findJoint(root, kBoneNames[static_cast<int>(bone)]); }

void applyGoals(const Object& root, const IkGoals& goals) {
    // The head goes first, since its goal may turn the chest and carry the arms away from points
    // already reached.
    turnHead(root, goals.look);
    placeHand(root, Bone::LeftHand, kLeftSide, goals.leftHand);
    placeHand(root, Bone::RightHand, kRightSide, goals.rightHand);
}

}  // namespace anim
