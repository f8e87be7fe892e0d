#pragma once

#include "platform/math/color.h"
#include "platform/physics/queries.h"

/// A line between two points, to cast along.
struct vLine_KRV {
    Vec3 p1;
    Vec3 p2;

    physics::Hit Cast(LayerMask mask = physics::kDefaultLayers) const { return physics::linecast(p1, p2, mask); }
    /// Shows it in the scene for `duration` seconds, or for one frame, when `draw` is set.
    void Draw(Color color, float duration, bool draw) const;
    void Draw(float duration, bool draw) const { Draw({1, 1, 1, 1}, duration, draw); }
};

/// Casts of a hero's capsule. With `draw` its two ends are shown: red after a hit, else green.
namespace vCapsuleHelper_KRV {

/// A slim capsule, cast over half the radius.
physics::Hit CheckCapsule(const physics::CapsuleCollider& capsule, Vec3 direction, LayerMask mask, bool draw);
/// The capsule's bare axis, cast to a little beyond its radius.
bool CheckCapsuleAxis(const physics::CapsuleCollider& capsule, Vec3 direction, LayerMask mask, bool draw);

}  // namespace vCapsuleHelper_KRV
