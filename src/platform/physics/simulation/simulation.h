#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <unordered_set>

#include "platform/core/system.h"
#include "platform/physics/simulation/joint_set.h"
#include "platform/physics/simulation/reporter.h"
#include "platform/physics/simulation/wheel_set.h"

namespace physics {

/// Runs the physics step. It drives Bullet's solver directly, as Bullet's own world visits every static object in
/// every step and merges the colliders of a body.
class Simulation final : public System {
public:
    Simulation();

    void run(Phase phase) override;

    Space space;
    WheelSet wheels;
    JointSet joints;

private:
    void step();
    void updatePairs();
    void addNewPairs();
    void solve(std::vector<btTypedConstraint*>& constraints);
    void move();
    void testTriggers();
    void writeTransforms(float fraction);

    std::vector<Pair> pairs_;
    std::unordered_set<std::uint64_t> pairKeys_;
    Reporter reporter_;
    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo settings_;
    btRigidBody fixed_;  ///< Stands for everything that the solver cannot move.
    std::vector<Gap> touches_;
    std::vector<btPersistentManifold*> manifolds_;
};

inline Simulation& simulation() { return systemOf<Simulation>(); }

/// The space, up to date with every transform.
inline const Space& currentSpace() {
    simulation().space.catchUp();
    return simulation().space;
}

}  // namespace physics
