#pragma once

#include <span>

#include "platform/physics/simulation/space.h"
#include "platform/physics/wheel.h"

namespace physics {

/// The running wheels: their suspension and tyres.
class WheelSet {
public:
    void add(Wheel& wheel) { mounts_.push_back({&wheel}); }
    void remove(const Wheel& wheel);

    /// Changes the velocities of the bodies, after gravity and before their contacts are solved.
    void step(const Space& space);

private:
    /// A wheel and what one step has worked out about it.
    struct Mount {
        Wheel* wheel;
        BodyState* body;     ///< Null unless it carries a dynamic one.
        BodyState* carrier;  ///< The body above the wheel, dynamic or not.
        btVector3 lever;     ///< From the centre of mass to the contact.
        btVector3 forward;   ///< Along the ground.
        btVector3 sideways;
        float forwardLimit;  ///< The largest impulses that the tyre can give in this step.
        float sidewaysLimit;
        float forwardImpulse;  ///< What it has given so far.
        float sidewaysImpulse;
        bool held;  ///< The brake keeps it from turning.
    };

    /// Where a wheel looks for the ground under it.
    struct Probe {
        Segment ray;
        btVector3 up;
        Aabb box;  ///< Holds the ray.
    };

    static Probe probeOf(const Wheel& wheel, const BodyState& body);
    void findGround(const Space& space);
    void findGround(std::span<Mount* const> wheels, const BodyState& body, const Space& space);
    static void carry(Mount& mount);
    static void roll(Mount& mount);
    static void resist(const Mount& mount, const btVector3& direction, float limit, float& given);

    std::vector<Mount> mounts_;
    std::vector<Mount*> byCarrier_;      ///< The mounts, those of one body side by side.
    std::vector<Probe> probes_;          ///< Of the wheels of one body.
    std::vector<const Proxy*> grounds_;  ///< What those wheels may stand on.
};

}  // namespace physics
