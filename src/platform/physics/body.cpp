/*
 * Links a component to its Bullet body, which exists as state_ from onEnable to onDisable. The
 * velocities are the component's own fields: sudden pushes change them directly, while lasting
 * ones add up in the state. Changes of pose, parent or kind are reported to the simulation's
 * space.
 */
#include "platform/physics/body.h"

#include "platform/physics/geometry/convert.h"
#include "platform/physics/simulation/simulation.h"

COMPONENT(physics::Body, Component) {
    FIELDS(mass, drag, angularDrag, useGravity, kinematic, frozenPosition, frozenRotation, inertia);
    FIELDS(centerOfMass, centerOfMassGiven, velocity, angularVelocity, interpolate, sweepsTransformMoves);
    OPERATIONS(setKinematic, speed);
}

namespace physics {
namespace {

bool actsAtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool ignoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

/// Bullet's body, with the present pose, centre and inertia.
const btRigidBody& measured(BodyState& state) {
    simulation().space.catchUp();
    state.measure();
    return state.rigid;
}

}  // namespace

Body::Body() = default;
Body::~Body() = default;

// A centre other than zero counts as given. A centre of zero does so only if the flag is already
// set, as setCenterOfMass does.
void Body::onLoaded() { centerOfMassGiven = centerOfMassGiven || centerOfMass != math::kZero; }

void Body::onCreate() { watchObject(); }

void Body::onEnable() {
    state_ = std::make_unique<BodyState>(*this);
    state_->reset();
    simulation().space.add(*state_);
}

void Body::onDisable() {
    // Joints and space are both handed the state, so they let go of it before it is destroyed.
    simulation().joints.release(*state_);
    simulation().space.remove(*state_);
    state_.reset();
    stop();
}

void Body::onFieldWritten() {
    onLoaded();
    // Equal values mean that the state is still of the other kind than the field now says.
    if (state_ && state_->isDynamic() == kinematic) switchKind();
}

void Body::onPoseChanged() {
    if (state_) simulation().space.markStale(*state_);
}

void Body::onParentChanged() {
    if (state_) simulation().space.reclassify(*state_);
}

void Body::setKinematic(bool isKinematic) {
    // Setting the same value again changes nothing, so the body keeps its velocity.
    if (std::exchange(kinematic, isKinematic) != isKinematic) switchKind();
}

void Body::switchKind() {
    stop();
    if (!state_) return;
    state_->reset();
    simulation().space.reclassify(*state_);
}

void Body::setCenterOfMass(Vec3 offset) {
    centerOfMass = offset;
    centerOfMassGiven = true;
}

Vec3 Body::worldCenterOfMass() const {
    if (takesForces()) return fromBullet(measured(*state_).getCenterOfMassPosition());
    return object().position() + object().directionToWorld(centerOfMass);
}

// With a spin of 2 about y, a point 3 m along x from the centre gains -6 along z.
Vec3 Body::velocityAt(Vec3 point) const { return velocity + math::cross(angularVelocity, point - worldCenterOfMass()); }

void Body::stop() { velocity = angularVelocity = math::kZero; }

void Body::addForce(Vec3 force, ForceMode mode) {
    if (!takesForces()) return;
    if (actsAtOnce(mode)) {
        // An impulse of 10 on a mass of 2 adds 5 to the velocity.
        velocity += ignoresMass(mode) ? force : force / mass;
    } else {
        // The state collects forces, so an acceleration is multiplied by the mass first.
        state_->force += ignoresMass(mode) ? force * mass : force;
    }
}

void Body::addForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    addForce(force, mode);
    // The lever arm needs a true force, hence the mass here. The torque is then passed on in a
    // mode that respects inertia, so that addTorque divides by it.
    const Vec3 torque = math::cross(point - worldCenterOfMass(), ignoresMass(mode) ? force * mass : force);
    addTorque(torque, actsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void Body::addTorque(Vec3 torque, ForceMode mode) {
    if (!takesForces()) return;
    // The inverse inertia turns a torque into angular acceleration, or an angular impulse into a
    // change of spin.
    const Vec3 change =
        ignoresMass(mode) ? torque : fromBullet(measured(*state_).getInvInertiaTensorWorld() * toBullet(torque));
    (actsAtOnce(mode) ? angularVelocity : state_->angularAcceleration) += change;
}

// Only the direction is converted. Unlike addForceAt, this adds no spin.
void Body::addLocalForce(Vec3 force, ForceMode mode) { addForce(object().directionToWorld(force), mode); }

void Body::addLocalTorque(Vec3 torque, ForceMode mode) { addTorque(object().directionToWorld(torque), mode); }

}  // namespace physics
