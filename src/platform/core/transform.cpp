/*
 * Stores each object's pose relative to its parent and derives the world pose from it. The world
 * setters convert into the parent's space and end in the local setters, which count the change and
 * mark the subtree stale. `refreshPose` later rebuilds the world pose from the parent's.
 */
#include "platform/core/component.h"

namespace {

/// Divides axis by axis; an axis squashed to nothing gives 0.
Vec3 unscale(Vec3 v, Vec3 scale) {
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

void Object::refreshPose() const {
    const Mat4 local = math::compose(localPosition_, localRotation_, localScale_);
    if (parent_) {
        const WorldPose& above = parent_->world();
        // Scales multiply axis by axis without regard to rotation, so only the matrix holds the
        // skew of a turned child under an uneven parent.
        world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_, world_.version + 1};
    } else {
        world_ = {local, localRotation_, localScale_, world_.version + 1};
    }
    poseStale_ = false;
}

// Everything below a stale object is stale too, so the walk stops at the first one.
void Object::markPoseStale() {
    if (poseStale_) return;
    poseStale_ = true;
    for (Object* next : children_) next->markPoseStale();
    // Watching components hear of the first change only; until the pose is refreshed, later ones
    // return above.
    if (!watched_) return;
    for (Component* component : components_) component->onPoseChanged();
}

// Works against the current parent, so any new parent must be linked first. A world scale of 6
// under a parent scaled by 2 becomes a local 3.
void Object::restoreWorldPose(const WorldPose& pose) {
    setPose(pose.matrix[3], pose.rotation);
    setLocalScale(parent_ ? unscale(pose.scale, parent_->worldScale()) : pose.scale);
}

void Object::setLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    ++localPoseChanges_;
    markPoseStale();
}

void Object::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    constexpr float kDrift = 1e-5f;
    // Normalizes only when the squared length is off by more than the limit, so that errors from
    // repeated products do not build up.
    localRotation_ = std::abs(glm::dot(rotation, rotation) - 1) > kDrift ? math::normalized(rotation) : rotation;
    ++localPoseChanges_;
    markPoseStale();
}

void Object::setLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    ++localPoseChanges_;
    ++localScaleChanges_;
    markPoseStale();
}

void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->pointToLocal(position) : position); }

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? math::inverse(parent_->rotation()) * rotation : rotation);
}

void Object::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Object::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = math::angleAxis(degrees, axis);
    setPose(point + turn * (position() - point), turn * rotation());
}

void Object::lookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = math::normalized(point - position());
    // With no direction to look in, the rotation stays as it is.
    if (direction != math::kZero) setRotation(math::lookRotation(direction, up));
}

// Converts from the root downwards, undoing position, rotation and scale at each level. It needs
// no inverse matrix, so a scale of 0 gives 0 on that axis.
Vec3 Object::pointToLocal(Vec3 point) const {
    const Vec3 inParent = parent_ ? parent_->pointToLocal(point) : point;
    return unscale(math::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}
