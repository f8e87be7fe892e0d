/*
 * Measures a lane as a chain of straight pieces and tests whether two lanes come close enough for
 * cars to touch. The test steps along both lanes through `pointAt`, which needs at least two
 * points.
 */
#include "platform/kits/traffic/lane.h"

RECORD(kits::Lane) { FIELDS(points, next); }

namespace kits {
namespace {

constexpr float kSamePoint = 0.5f;
constexpr float kCarsTouch = 3;
constexpr float kProbeSpacing = 1.5f;

}  // namespace

float Lane::length() const {
    float total = 0;
    for (int i = 1; i < points.count(); ++i) total += math::distance(points[i - 1], points[i]);
    return total;
}

bool Lane::meets(const Lane& other) const {
    const auto same = [](Vec3 a, Vec3 b) { return math::distance(a, b) < kSamePoint; };
    const Vec3 start = points.front();
    const Vec3 otherStart = other.points.front();
    // Shared ends are ruled out first, since probes there would be 0 m apart. Two lanes with a
    // common end but different starts go on to the probes and count as meeting.
    if (same(start, otherStart) || same(start, other.points.back()) || same(points.back(), otherStart)) return false;
    const int probes = int(length() / kProbeSpacing);
    const int otherProbes = int(other.length() / kProbeSpacing);
    for (int probe = 0; probe <= probes; ++probe) {
        const Vec3 point = pointAt(float(probe) * kProbeSpacing);
        for (int otherProbe = 0; otherProbe <= otherProbes;) {
            const float gap = math::distance(point, other.pointAt(float(otherProbe) * kProbeSpacing)) - kCarsTouch;
            if (gap < 0) return true;
            // No stretch of road is shorter than the straight line, so nearer probes cannot touch:
            // 10.5 m apart gives a gap of 7.5 and a jump of 6 probes.
            otherProbe += 1 + int(gap / kProbeSpacing);
        }
    }
    return false;
}

Vec3 Lane::pointAt(float metres) const {
    int piece = 0;
    // Stops at the last piece, so a distance past the end runs on along it. With pieces of 10 and
    // 5 m, 12 lies 2 m into the second.
    for (; piece + 2 < points.count(); ++piece) {
        const float pieceLength = math::distance(points[piece], points[piece + 1]);
        if (metres <= pieceLength) break;
        metres -= pieceLength;
    }
    return points[piece] + math::normalized(points[piece + 1] - points[piece]) * metres;
}

}  // namespace kits
