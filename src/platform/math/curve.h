#pragma once

#include <vector>

/// A cubic Hermite curve that holds its end values. Content writes { { time, value [, slopeIn, slopeOut] }, ... }.
struct Curve {
    /// One point of the curve; slopes of 0 make it ease in and out.
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    std::vector<Key> keys;  ///< In order of time.

    /// 0 when there are no keys.
    float at(float time) const;
};
