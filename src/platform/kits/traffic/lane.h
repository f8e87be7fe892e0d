#pragma once

#include "platform/core/describe.h"
#include "platform/math/vector.h"

namespace kits {

/// A one-way stretch of road. Each way through a junction is a short lane of its own.
struct Lane {
    List<Vec3> points;  ///< In world space, on the road's surface.
    List<int> next;     ///< The lanes that begin where this one ends, counted from 1.

    float length() const;
    /// The point so many metres from its start; beyond either end it runs straight on.
    Vec3 pointAt(float metres) const;
    /// Whether cars on the two could collide: they cross or merge. Lanes that fork, or follow each other, do not.
    bool meets(const Lane& other) const;
    DESCRIBED_DATA(Lane);
};

}  // namespace kits
