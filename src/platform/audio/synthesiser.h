#pragma once

#include <vector>

#include "platform/audio/sound.h"

namespace audio {

inline constexpr int kSampleRate = 32000;

/// Renders a recipe to mono samples, brought to the common loudness and never clipping.
/// The same recipe always gives the same samples. Safe to call on any thread.
std::vector<float> synthesise(const Recipe& recipe);

}  // namespace audio
