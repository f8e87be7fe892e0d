#pragma once

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include "platform/physics/joint.h"
#include "platform/physics/simulation/body_state.h"

namespace physics {

/// The running joints.
class JointSet {
public:
    void add(Joint& joint) { links_.push_back({&joint}); }
    void remove(const Joint& joint);
    /// Has every joint look for its bodies again, as one is about to go.
    void release(const BodyState& body);

    /// The constraints for the solver in this step.
    std::vector<btTypedConstraint*>& prepare();

private:
    /// A joint and, while it has taken hold, its bodies and constraint.
    struct Link {
        Joint* joint;
        BodyState* own;
        BodyState* other;
        std::unique_ptr<btConeTwistConstraint> constraint;
    };

    static void takeHold(Link& link);

    std::vector<Link> links_;
    std::vector<btTypedConstraint*> active_;
};

}  // namespace physics
