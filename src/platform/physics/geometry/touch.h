#pragma once

#include <vector>

#include "platform/physics/geometry/gap.h"

namespace physics {

/// Shapes nearer to each other than this are in touch.
inline constexpr float kTouchDistance = 0.02f;

/// Fills the empty `touches` with the places where two shapes are in touch: enough of them for the first to rest on the
/// second.
void findTouches(const Shape& first, const Shape& second, std::vector<Gap>& touches);

/// If `touch` is the foot of an upright round shape against the edge of a low step, turns it into a touch from
/// below, which lifts the shape over the edge instead of stopping it. Returns whether it did.
bool stepOverEdge(const Shape& walker, const Shape& ground, Gap& touch);

}  // namespace physics
