#pragma once

#include "platform/core/component.h"

class Climber;

/// Whether another climb or rope move has the hero of `asking`: a climber other than `own`, or a rope move of another
/// component. A hero may carry several rope sets, and one must not start while another moves him.
bool isHeldElsewhere(const Component& asking, const Climber* own);
