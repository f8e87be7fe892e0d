#include "platform/kits/traffic/lane.h"

RECORD(kits::Lane) { FIELDS(points, next); }

namespace kits {

float Lane::length() const {
    float total = 0;
    for (int i = 1; i < points.count(); ++i) total += math::distance(points[i - 1], points[i]);
    return total;
}

Vec3 Lane::pointAt(float metres) const {
    int piece = 0;
    for (; piece + 2 < points.count(); ++piece) {
        const float pieceLength = math::distance(points[piece], points[piece + 1]);
        if (metres <= pieceLength) break;
        metres -= pieceLength;
    }
    return points[piece] + math::normalized(points[piece + 1] - points[piece]) * metres;
}

}  // namespace kits
