#include "platform/physics/simulation/body_state.h"

#include <LinearMath/btTransformUtil.h>

#include <optional>

#include "platform/physics/geometry/convert.h"
#include "platform/physics/simulation/proxy.h"

namespace physics {
namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kFastestSpin = 50;  // Radians per second.
constexpr float kLongestGlide = 2;  // A longer write inside a step is shown as a jump.
constexpr int kFramesUninterpolated = 4;

bool isFrozen(Axes frozen, Axes axis) { return (static_cast<int>(frozen) & static_cast<int>(axis)) != 0; }

/// 1 along the axes that are not frozen, 0 along the others.
btVector3 freedom(Axes frozen) {
    const auto along = [frozen](Axes axis) { return isFrozen(frozen, axis) ? 0.0f : 1.0f; };
    return {along(Axes::X), along(Axes::Y), along(Axes::Z)};
}

/// The box around the solid colliders in the body's space; a unit cube without any.
Aabb solidBox(const std::vector<Proxy*>& proxies) {
    std::optional<Aabb> all;
    for (const Proxy* proxy : proxies) {
        if (proxy->collider->isTrigger) continue;
        const Aabb box = transformed(proxy->shape.localBox(), proxy->inBody);
        if (!all) all = box;
        Merge(*all, box, *all);
    }
    return all.value_or(Aabb::FromCR({0, 0, 0}, 0.5f));
}

btVector3 boxInertia(const Aabb& box, float mass) {
    const btVector3 squares = box.Lengths() * box.Lengths();
    return btVector3(squares.y() + squares.z(), squares.x() + squares.z(), squares.x() + squares.y()) * (mass / 12);
}

Vec3 finiteOrZero(Vec3 v) { return std::isfinite(math::lengthSquared(v)) ? v : math::kZero; }

/// Turning about two of its own axes at once also turns a body a little about the third: a car that yaws while it
/// pitches would lean further at every bend, with its roll frozen and nothing to right it. So each frozen angle of
/// roll, pitch and yaw keeps the value that it had before the step. Near the vertical those angles are unsteady, and
/// the body is left as it turned.
Quat keepFrozenAngles(Quat turned, Quat before, Axes frozen) {
    constexpr float kNearVertical = 5;     // Degrees of pitch from straight up or down.
    constexpr float kLargestYawStep = 90;  // More in one step only means that the angles were read the other way.
    const Vec3 was = math::eulerAngles(before);
    Vec3 angles = math::eulerAngles(turned);
    const auto steep = [](float pitch) { return std::abs(90 - std::abs(math::deltaAngle(0, pitch))) < kNearVertical; };
    if (steep(was.x) || steep(angles.x) || std::abs(math::deltaAngle(was.y, angles.y)) > kLargestYawStep) {
        return turned;
    }
    if (isFrozen(frozen, Axes::X)) angles.x = was.x;
    if (isFrozen(frozen, Axes::Y)) angles.y = was.y;
    if (isFrozen(frozen, Axes::Z)) angles.z = was.z;
    return math::euler(angles);
}

}  // namespace

BodyState::BodyState(Body& body) : rigid(0, nullptr, nullptr), body_(body) { rigid.setFlags(0); }

BodyState* BodyState::above(const Object* object) {
    for (; object; object = object->parent().get()) {
        for (const Component* component : object->componentList()) {
            if (typeid(*component) != typeid(Body)) continue;
            if (BodyState* state = of(static_cast<const Body&>(*component))) return state;
        }
    }
    return nullptr;
}

bool BodyState::isNestedWith(const BodyState& other) const {
    return object().isUnder(other.object()) || other.object().isUnder(object());
}

btTransform BodyState::pose() const { return toBullet(current_.position, current_.rotation); }

void BodyState::reset() {
    dynamic_ = !body_.kinematic;
    current_ = previous_ = written_ = readBack_ = transformPose();
    force = angularAcceleration = math::kZero;
    motion.setZero();
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
}

void BodyState::readTransform(bool betweenSteps) {
    const Pose found = transformPose();
    const std::int64_t later = timing::frameCount() + kFramesUninterpolated;
    if (found.position != readBack_.position) {
        if (betweenSteps) interpolatePositionFrom_ = later;
        if (betweenSteps || math::distance(found.position, current_.position) > kLongestGlide) {
            previous_.position = found.position;
        }
        current_.position = written_.position = found.position;
    }
    if (found.rotation != readBack_.rotation) {
        if (betweenSteps) {
            interpolateRotationFrom_ = later;
            previous_.rotation = found.rotation;
        }
        current_.rotation = written_.rotation = found.rotation;
    }
    readBack_ = found;
}

void BodyState::writeTransform(float fraction) {
    Pose shown = current_;
    if (fraction < 1 && body_.interpolate) {
        if (timing::frameCount() >= interpolatePositionFrom_) {
            shown.position = math::lerp(previous_.position, current_.position, fraction);
        }
        if (timing::frameCount() >= interpolateRotationFrom_ && previous_.rotation != current_.rotation) {
            shown.rotation = math::lerp(previous_.rotation, current_.rotation, fraction);
        }
    }
    // A stale transform here was carried off by a body above it.
    if (shown == written_ && !stale) return;
    if (shown.rotation == written_.rotation && !stale) {
        object().setPosition(shown.position);
    } else {
        object().setPose(shown.position, shown.rotation);
    }
    written_ = shown;
    readBack_ = transformPose();
}

void BodyState::measure() {
    if (!isDynamic()) {
        rigid.setMassProps(0, {0, 0, 0});
        rigid.setCenterOfMassTransform(toBullet(object().position(), object().rotation()));
        return;
    }
    const float mass = std::max(body_.mass, kLeastMass);
    const Aabb box = solidBox(proxies);
    const btVector3 inertia = body_.inertia == math::kZero ? boxInertia(box, mass) : toBullet(body_.inertia);
    center_ = body_.centerOfMassGiven ? body_.centerOfMass : fromBullet(box.Center());
    rigid.setMassProps(mass, inertia * freedom(body_.frozenRotation));
    rigid.setLinearFactor(freedom(body_.frozenPosition));
    rigid.setCenterOfMassTransform(toBullet(current_.position + current_.rotation * center_, current_.rotation));
}

void BodyState::beginStep() {
    constexpr float kStep = timing::kPhysicsStep;
    measure();
    centerAtStart_ = rigid.getCenterOfMassPosition();
    const Vec3 acceleration = force * rigid.getInvMass() + (body_.useGravity ? kGravity : math::kZero);
    const Vec3 velocity = (body_.velocity + acceleration * kStep) * math::clamp01(1 - body_.drag * kStep);
    const Vec3 spin = body_.angularVelocity + angularAcceleration * kStep;
    rigid.setLinearVelocity(toBullet(finiteOrZero(velocity)));
    rigid.setAngularVelocity(toBullet(finiteOrZero(spin / (1 + body_.angularDrag * kStep))));
    dropFrozenMotion();
    force = angularAcceleration = math::kZero;
    tied.clear();
    wheelCount = 0;
}

void BodyState::dropFrozenMotion() {
    rigid.setLinearVelocity(rigid.getLinearVelocity() * freedom(body_.frozenPosition));
    if (body_.frozenRotation == Axes::None) return;
    const btMatrix3x3& axes = rigid.getCenterOfMassTransform().getBasis();
    rigid.setAngularVelocity(axes * ((rigid.getAngularVelocity() * axes) * freedom(body_.frozenRotation)));
}

void BodyState::endStep() {
    dropFrozenMotion();
    body_.velocity = fromBullet(rigid.getLinearVelocity());
    body_.angularVelocity = math::clampLength(fromBullet(rigid.getAngularVelocity()), kFastestSpin);

    // The solver has already pushed `rigid` out of what it was sunk in.
    const btTransform& pushed = rigid.getCenterOfMassTransform();
    current_.position += fromBullet(pushed.getOrigin() - centerAtStart_ + motion);
    if (body_.frozenRotation == Axes::All) return;
    btTransform turned;
    btTransformUtil::integrateTransform(pushed, {0, 0, 0}, toBullet(body_.angularVelocity), timing::kPhysicsStep,
                                        turned);
    Quat rotation = fromBullet(turned.getRotation());
    if (body_.frozenRotation != Axes::None) {
        rotation = keepFrozenAngles(rotation, current_.rotation, body_.frozenRotation);
    }
    current_.position += current_.rotation * center_ - rotation * center_;
    current_.rotation = rotation;
}

}  // namespace physics
