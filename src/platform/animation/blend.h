#pragma once

#include <vector>

#include "platform/animation/graph.h"

namespace anim {

/// Gives each motion of a state its share, by the values of the state's blend parameters. The shares add up to 1.
void blendWeights(const State& state, const std::vector<float>& parameters, std::vector<float>& weights);

}  // namespace anim
