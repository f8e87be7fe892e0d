#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <memory>

#include "platform/physics/geometry/gap.h"
#include "platform/physics/simulation/proxy.h"

class btRigidBody;

namespace physics {

/// How two colliders meet.
enum class Meeting : std::uint8_t { None, Solid, Trigger };

/// Two colliders of different bodies that are near each other.
struct Pair {
    Proxy* first;
    Proxy* second;
    Meeting rule = Meeting::None;      ///< How they would meet in this step.
    Meeting reported = Meeting::None;  ///< How they met in the last.
    bool touching = false;
    bool stepping = false;  ///< The first is walking over an edge of the second.
    Vec3 relativeVelocity;  ///< Of the second against the first, before the step.
    std::unique_ptr<btPersistentManifold> manifold;

    std::uint64_t key() const;
    /// Whether both still run, belong apart and are near each other.
    bool isCurrent() const;
    /// Sets `rule`. For `Meeting::Solid` it puts a dynamic side first.
    void chooseRule();
    /// Fills `manifold` for the solver, in which `fixed` stands for whatever is not dynamic. Sets `touching`.
    void findContacts(btRigidBody& fixed, std::vector<Gap>& scratch);
    /// Shortens the bodies' motions where they would pass into each other, to end just in touch.
    void limitMotion() const;
    /// Sets `touching` for a trigger, taking in the way that the two have just come.
    void testOverlap();
};

/// The straight move that a proxy made in this step, as far as triggers should notice it.
btVector3 travelOf(const Proxy& proxy);

}  // namespace physics
