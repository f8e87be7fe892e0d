/*
 * Bends each leg into a cubic shaped by four guide points and moves along it by distance.
 * `beginLeg` measures the curve in 16 pieces; `travel` finds the piece that holds the distance
 * covered and turns it back into a fraction of the curve, which keeps the speed nearly even.
 */
#include "platform/kits/movers/spline_mover.h"

COMPONENT(kits::SplineMover, kits::PathMover) { FIELDS(turnsObject); }

namespace kits {
namespace {

constexpr float kTangentSpan = 0.01f;

}  // namespace

Vec3 SplineMover::guidePoint(int index) const {
    const int last = points.count() - 1;
    // Adding the count first keeps the remainder from going negative: with four points, -1 becomes
    // 3.
    if (loopMode == LoopMode::Loop) return worldPoint((index + points.count()) % points.count());
    // Mirroring the second point through the first makes the starting tangent equal to the chord.
    if (index < 0) return 2.0f * worldPoint(0) - worldPoint(1);
    if (index > last) return 2.0f * worldPoint(last) - worldPoint(last - 1);
    return worldPoint(index);
}

/// A cubic through the leg's ends. Its tangents are never longer than the leg, so a short leg makes no loop.
Vec3 SplineMover::curveAt(float fraction) const {
    const auto& [before, from, to, after] = guides_;
    const Vec3 chord = to - from;
    const Vec3 leaving = math::clampLength((to - before) / 2.0f, math::length(chord));
    const Vec3 arriving = math::clampLength((after - from) / 2.0f, math::length(chord));
    const Vec3 square = 3.0f * chord - 2.0f * leaving - arriving;
    const Vec3 cube = leaving + arriving - 2.0f * chord;
    return from + fraction * (leaving + fraction * (square + fraction * cube));
}

void SplineMover::beginLeg(int to) {
    guides_ = {guidePoint(to - 2), guidePoint(to - 1), guidePoint(to), guidePoint(to + 1)};
    for (int i = 1; i <= kPieces; ++i) {
        // The first entry stays 0, so the sums count from the leg's start.
        lengths_[i] = lengths_[i - 1] + math::distance(curveAt(float(i - 1) / kPieces), curveAt(float(i) / kPieces));
    }
    travelled_ = 0;
}

bool SplineMover::travel(float& seconds) {
    if (speed <= 0) return false;
    // Negative until the leg's end. With 1 m left, 4 m/s and 0.5 s it is 1, so 0.25 s is handed
    // back.
    const float beyond = travelled_ + speed * seconds - lengths_.back();
    seconds = std::max(beyond, 0.0f) / speed;
    travelled_ = lengths_.back() + std::min(beyond, 0.0f);

    int piece = 0;
    while (piece + 1 < kPieces && lengths_[piece + 1] < travelled_) ++piece;
    const float fraction =
        (float(piece) + math::inverseLerp(lengths_[piece], lengths_[piece + 1], travelled_)) / kPieces;
    const Vec3 ahead = curveAt(fraction + kTangentSpan) - curveAt(fraction - kTangentSpan);
    const bool turns = turnsObject && ahead != math::kZero;
    object().setPose(curveAt(fraction), turns ? math::lookRotation(ahead) : object().rotation());
    return beyond >= 0;
}

}  // namespace kits
