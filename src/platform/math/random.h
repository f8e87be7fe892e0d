#pragma once

#include <cstdint>

#include "platform/math/vector.h"

/// The game's one seeded generator. What is only drawn must not use it, or drawing would change the run.
namespace rng {

void seed(std::uint64_t value);
/// From `low` up to but without `high`; `low` when they are equal.
int range(int low, int high);
float range(float low, float high);
/// 0..1.
float value();
Vec2 insideUnitCircle();
Vec3 insideUnitSphere();

/// A generator apart from the game's, for effects and generated art.
class Stream {
public:
    explicit Stream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint32_t next();
    float value();
    float range(float low, float high) { return low + (high - low) * value(); }

private:
    std::uint64_t state_;
};

}  // namespace rng
