/*
 * Poses a model by sampling a clip once, saving each joint's transform before changing it and
 * putting it back on destruction. Joints are kept as plain pointers, so they must outlive the
 * pose.
 */
#include "platform/animation/held_pose.h"

#include "platform/animation/ik.h"

namespace anim {
namespace {

void apply(Object& joint, Property property, Vec4 value) {
    switch (property) {
        case Property::Rotation:
        case Property::Orientation:
            joint.setLocalRotation(math::normalized(Quat(value.w, value.x, value.y, value.z)));
            break;
        case Property::Position:
            joint.setLocalPosition(value);
            break;
        case Property::Offset:
            joint.setLocalPosition(joint.localPosition() + Vec3(value));
            break;
        case Property::Scale:
            joint.setLocalScale(value);
            break;
        // These are not applied, since the destructor restores transforms only.
        case Property::Active:
        case Property::Field:
            break;
    }
}

}  // namespace

HeldPose::HeldPose(Object& root, const Clip& clip, float seconds) {
    for (const Track& track : clip.tracks) {
        Object* joint = track.target.empty() ? &root : findJoint(root, track.target).get();
        if (!joint) continue;
        // Saved once per track, so a joint with two tracks has a second entry that already holds
        // the first one's change.
        rests_.push_back({joint, joint->localPosition(), joint->localRotation(), joint->localScale()});
        apply(*joint, track.property, track.sample(seconds));
    }
}

HeldPose::~HeldPose() {
    // Undoing in reverse makes a joint's earliest entry, its untouched state, the last one
    // written.
    for (auto rest = rests_.rbegin(); rest != rests_.rend(); ++rest) {
        rest->joint->setLocalPosition(rest->position);
        rest->joint->setLocalRotation(rest->rotation);
        rest->joint->setLocalScale(rest->scale);
    }
}

}  // namespace anim
