#pragma once

#include "platform/physics/queries.h"

/// How far a camera can back away from `origin` before one of `walls` is in the way; `wished` at most.
inline float clearDistance(Vec3 origin, Vec3 direction, float wished, LayerMask walls) {
    const physics::Hit wall = physics::raycast(origin, direction, wished, {walls, physics::Triggers::Skip});
    return wall ? wall.distance : wished;
}
