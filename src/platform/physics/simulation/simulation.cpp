/*
 * Runs the fixed step and keeps the transforms in line with it. A step catches up with outside
 * changes, gathers forces and constraints, solves the solid pairs, moves the bodies, tests the
 * triggers and only then calls the listeners. Pairs live across steps, and their keys keep one
 * from being added twice. Between steps the transforms show blended poses, so the true ones are
 * written back before a step begins.
 */
#include "platform/physics/simulation/simulation.h"

SYSTEM(physics::Simulation);

namespace physics {

// A mass of zero makes it immovable to Bullet.
Simulation::Simulation() : fixed_(0, nullptr, nullptr) {
    settings_.m_timeStep = timing::kPhysicsStep;
    settings_.m_numIterations = 10;
    settings_.m_leastSquaresResidualThreshold = 1e-7f;
    settings_.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Contacts that close more slowly than this do not bounce, so resting bodies can settle.
    settings_.m_restitutionVelocityThreshold = 1;
    // What is sunk in something else is moved out without gaining speed.
    settings_.m_splitImpulsePenetrationThreshold = 0;
    settings_.m_erp2 = 0.8f;
    settings_.m_linearSlop = 0.001f;
}

void Simulation::run(Phase phase) {
    if (phase == Phase::BeforeStep) {
        // Also takes in what others wrote to the transforms, so it has to come before the pose is
        // remembered.
        writeTransforms(1);
        for (BodyState* body : space.dynamicBodies()) body->rememberPose();
    } else if (phase == Phase::Step) {
        step();
    } else if (phase == Phase::AfterPhysics) {
        writeTransforms(timing::physicsFraction());
    }
}

void Simulation::writeTransforms(float fraction) {
    space.catchUpBodies(!timing::inPhysicsStep());
    // Parents come before children here. Writing a parent carries its children along, so theirs
    // must be written afterwards.
    for (BodyState* body : space.dynamicBodies()) {
        space.setWriting(body);
        body->writeTransform(fraction);
    }
    space.setWriting(nullptr);
}

void Simulation::step() {
    space.catchUp();
    for (BodyState* body : space.dynamicBodies()) body->beginStep();
    wheels.step(space);
    // Fills the `tied` lists that `updatePairs` reads through `chooseRule`.
    std::vector<btTypedConstraint*>& constraints = joints.prepare();
    updatePairs();
    solve(constraints);
    move();
    testTriggers();
    for (Pair& pair : pairs_) reporter_.report(pair);
}

void Simulation::updatePairs() {
    std::erase_if(pairs_, [this](const Pair& pair) {
        // Two that met are kept until they have been told of their parting.
        const bool parting = pair.reported != Meeting::None && pair.first->collider && pair.second->collider;
        // The key goes with the pair, or the two could never be paired again.
        return !parting && !pair.isCurrent() && pairKeys_.erase(pair.key()) > 0;
    });
    for (Pair& pair : pairs_) pair.chooseRule();
    addNewPairs();
    // Only now, as the pairs erased above still pointed at removed proxies.
    space.dropRemoved();
}

void Simulation::addNewPairs() {
    space.forEachNewNeighbour([this](Proxy& proxy, Proxy& other) {
        Pair pair{&proxy, &other};
        if (proxy.body == other.body || !pairKeys_.insert(pair.key()).second) return;
        pair.chooseRule();
        pairs_.push_back(std::move(pair));
    });
}

void Simulation::solve(std::vector<btTypedConstraint*>& constraints) {
    manifolds_.clear();
    for (Pair& pair : pairs_) {
        if (pair.rule != Meeting::Solid) continue;
        pair.findContacts(fixed_, touches_);
        if (pair.touching) manifolds_.push_back(pair.manifold.get());
    }
    if (manifolds_.empty() && constraints.empty()) return;
    // The solver takes up the bodies that the manifolds and constraints name.
    solver_.solveGroup(nullptr, 0, manifolds_.data(), static_cast<int>(manifolds_.size()), constraints.data(),
                       static_cast<int>(constraints.size()), settings_, nullptr, nullptr);
}

void Simulation::move() {
    for (BodyState* body : space.dynamicBodies()) {
        body->motion = body->rigid.getLinearVelocity() * timing::kPhysicsStep;
        // Covering the whole way ahead lets a fast body find things it was not near when the
        // solver ran; `limitMotion` can then still stop it.
        for (Proxy* proxy : body->proxies) space.cover(*proxy, stretched(proxy->box, body->motion));
    }
    addNewPairs();
    for (const Pair& pair : pairs_) {
        if (pair.rule == Meeting::Solid) pair.limitMotion();
    }
    // Waits until all pairs have had their chance to shorten the motions.
    for (BodyState* body : space.dynamicBodies()) body->endStep();
    writeTransforms(1);
    space.catchUp();
}

void Simulation::testTriggers() {
    for (const BodyState* body : space.sweepingBodies()) {
        // The way back to the last test, as a written move is not covered by what `move` did.
        for (Proxy* proxy : body->proxies) space.cover(*proxy, stretched(proxy->box, -travelOf(*proxy)));
    }
    addNewPairs();
    for (Pair& pair : pairs_) {
        if (pair.rule == Meeting::Trigger) pair.testOverlap();
    }
    // A separate loop, because a pair's test reads `testedAt` of both sides.
    for (const BodyState* body : space.sweepingBodies()) {
        for (Proxy* proxy : body->proxies) proxy->testedAt = proxy->shape.pose.getOrigin();
    }
}

}  // namespace physics
