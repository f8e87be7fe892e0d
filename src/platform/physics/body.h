#pragma once

#include "platform/core/component.h"

namespace physics {

class BodyState;

inline constexpr Vec3 kGravity{0, -9.81f, 0};

enum class ForceMode {
    Force,           ///< Newtons, for the next step only.
    Acceleration,    ///< Like `Force`, whatever the mass.
    Impulse,         ///< Changes the velocity at once.
    VelocityChange,  ///< Like `Impulse`, whatever the mass.
};

/// A set of axes; the values are bits.
enum class Axes { None, X, Y, XY, Z, XZ, YZ, All };

/// Makes its object, with the colliders on and below it, one rigid body. A body below another stays its own and
/// passes through it. Writing the transform moves the body at once and keeps its velocities; hiding it stops it.
/// The public fields may be written at any time.
class Body final : public Component {
public:
    Body();
    ~Body() override;

    float mass = 1;
    float drag = 0;             ///< Per second; may exceed 1.
    float angularDrag = 0.05f;  ///< Per second; may exceed 1.
    bool useGravity = true;
    Axes frozenPosition = Axes::None;  ///< Along the world's axes.
    Axes frozenRotation = Axes::None;  ///< About the body's own axes; each frozen angle holds.
    Vec3 inertia;                      ///< About its own axes, in kg m^2. Zero: worked out from the colliders.
    Vec3 velocity;
    Vec3 angularVelocity;     ///< Radians per second about the world's axes.
    bool interpolate = true;  ///< Between steps the transform shows a pose between the last two.
    /// For a projectile that is moved by its transform: it also sets off the triggers that it skipped over.
    /// Read when the body is shown.
    bool sweepsTransformMoves = false;

    /// A kinematic body moves only by its transform, and drops forces and velocities.
    bool isKinematic() const { return kinematic; }
    /// A change stops the body.
    void setKinematic(bool isKinematic);

    /// An offset along its own axes, ignoring scale. Until it is set, the middle of the solid colliders is used.
    void setCenterOfMass(Vec3 offset);
    Vec3 worldCenterOfMass() const;
    Vec3 velocityAt(Vec3 point) const;
    float speed() const { return math::length(velocity); }
    void stop();

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Along and about the body's own axes.
    void addLocalForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class BodyState;

    void onLoaded() override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFieldWritten() override;
    void onPoseChanged() override;
    void onParentChanged() override;
    void switchKind();
    bool takesForces() const { return state_ && !kinematic; }

    bool kinematic = false;
    Vec3 centerOfMass;
    bool centerOfMassGiven = false;     ///< Set by any centre but zero.
    std::unique_ptr<BodyState> state_;  ///< While it is running.

    DESCRIBED(Body);
};

}  // namespace physics
