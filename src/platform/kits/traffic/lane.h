#pragma once

#include "platform/core/describe.h"
#include "platform/math/vector.h"

namespace kits {

/// A one-way stretch of road. A turn at a junction is a lane too.
struct Lane {
    List<Vec3> points;  ///< In world space, on the road's surface.
    List<int> next;     ///< The lanes that begin where this one ends, counted from 1.

    float length() const;
    /// The point so many metres from its start; beyond either end it runs straight on.
    Vec3 pointAt(float metres) const;
    DESCRIBED_DATA(Lane);
};

}  // namespace kits
