/*
 * Turns a group's decibels into a linear gain and sets them by parameter name, for every group
 * that shares the name.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

ASSET(audio::Group, Asset) { FIELDS(decibels, parameter); }

ASSET(audio::Mixer, Asset) { FIELDS(groups); }

namespace audio {

float Group::gain() const {
    constexpr float kSilence = -80;
    constexpr float kLoudest = 20;
    // -20 gives 0.1, and anything above 20 gives 10. At -80 the result is exactly 0, not 0.0001.
    return decibels <= kSilence ? 0 : std::pow(10.0f, std::min(decibels, kLoudest) / 20);
}

bool Mixer::setParameter(std::string_view parameter, float decibels) {
    bool found = false;
    for (const Shared<Group>& group : groups) {
        if (group->parameter != parameter) continue;
        group->decibels = decibels;
        found = true;
    }
    return found;
}

}  // namespace audio
