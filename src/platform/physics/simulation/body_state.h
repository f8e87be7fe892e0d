#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/body.h"

namespace physics {

struct Proxy;

/// A running body as the simulation sees it. Of a kinematic one only the list of proxies is kept up.
class BodyState {
public:
    explicit BodyState(Body& body);

    static BodyState* of(const Body& body) { return body.state_.get(); }
    /// The nearest running body on or above an object.
    static BodyState* above(const Object* object);

    Body& body() const { return body_; }
    Object& object() const { return body_.object(); }
    bool isDynamic() const { return dynamic_; }
    /// Whether it can turn about nothing but its own up axis.
    bool staysUpright() const { return body_.frozenRotation == Axes::All || body_.frozenRotation == Axes::XZ; }
    /// Whether one of the two is below the other.
    bool isNestedWith(const BodyState& other) const;
    /// The object's true pose, which the transform shows only during a step.
    btTransform pose() const;

    /// Starts afresh from the transform, without forces.
    void reset();
    /// Follows whatever someone else wrote to the transform.
    void readTransform(bool betweenSteps);
    /// Writes the pose that lies `fraction` of the way from the last step but one to the last.
    void writeTransform(float fraction);
    /// Gives `rigid` the body's mass, inertia, centre and pose.
    void measure();

    /// Notes the pose that the coming step starts from.
    void rememberPose() { previous_ = current_; }
    /// Applies gravity, forces and drag, and hands the velocities to `rigid`.
    void beginStep();
    /// Takes the velocities from `rigid` and moves by `motion`.
    void endStep();

    /// Its origin is the centre of mass.
    btRigidBody rigid;
    std::vector<Proxy*> proxies;
    std::vector<const BodyState*> tied;  ///< The bodies that joints tie it to in this step.
    Vec3 force;
    Vec3 angularAcceleration;
    btVector3 motion{0, 0, 0};  ///< Of the centre of mass in this step.
    int depth = 0;              ///< How many objects are above it.
    int wheelCount = 0;
    bool stale = false;  ///< The transform has changed since it was read.

private:
    /// A pose of the object.
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    Pose transformPose() const { return {object().position(), object().rotation()}; }
    void dropFrozenMotion();

    Body& body_;
    bool dynamic_ = false;
    Pose current_;
    Pose previous_;
    Pose written_;   ///< Last asked of the transform.
    Pose readBack_;  ///< What the transform then read; any other value is someone else's write.
    Vec3 center_;
    btVector3 centerAtStart_{0, 0, 0};
    /// What is written every frame is not interpolated, or each write would undo a part of a step.
    std::int64_t interpolatePositionFrom_ = 0;
    std::int64_t interpolateRotationFrom_ = 0;
};

}  // namespace physics
