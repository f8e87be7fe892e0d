#pragma once

#include "platform/core/component.h"

class Climber;

// A hero may carry several rope sets and climbers. One move must not start while another carries him, and a move that
// starts takes him from whatever climb he is in.

/// Whether a rope move of a component other than `asking` carries the hero: a throw, a pull, a zip, a swing or a grab.
bool anotherRopeMoves(const Component& asking);
/// Whether another rope move carries the hero of `asking`, or a climber other than `own` holds him.
bool isHeldElsewhere(const Component& asking, const Climber* own);
/// Ends the hero's climb, on a wall or on a rope, so that a move of `asking` can take him.
void releaseHero(const Component& asking);
