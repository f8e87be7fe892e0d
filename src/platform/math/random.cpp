/*
 * Draws all the free functions' numbers from one shared stream, so a seed fixes the whole sequence
 * and an extra call anywhere shifts what follows.
 */
#include "platform/math/random.h"

namespace rng {
namespace {

Stream shared;

}  // namespace

/// SplitMix64.
std::uint32_t Stream::next() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state_;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float Stream::value() {
    constexpr int kFloatBits = 24;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(next() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

void seed(std::uint64_t value) { shared = Stream(value); }

int range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // `high` is excluded, also when it is the lower one: (5, 2) gives 5, 4 or 3. The 64-bit span
    // cannot overflow.
    return span == 0 ? low : static_cast<int>(low + (span < 0 ? -(shared.next() % -span) : shared.next() % span));
}

float range(float low, float high) { return shared.range(low, high); }

float value() { return shared.value(); }

Vec2 insideUnitCircle() {
    while (true) {
        const Vec2 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        // Points outside are drawn again, which keeps the spread even but makes the count of draws
        // vary.
        if (math::length(point) <= 1) return point;
    }
}

Vec3 insideUnitSphere() {
    while (true) {
        const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (math::length(point) <= 1) return point;
    }
}

}  // namespace rng
