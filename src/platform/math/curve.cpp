/*
 * Finds the two keys around a time and blends their values and slopes, which relies on the keys
 * being sorted.
 */
#include "platform/math/curve.h"

#include <algorithm>

float Curve::at(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`, so `span` stays above 0 even where keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float blend = t * t * (3 - 2 * t);
    return from.value + (next->value - from.value) * blend +
           span * t * rest * (rest * from.slopeOut - t * next->slopeIn);
}
