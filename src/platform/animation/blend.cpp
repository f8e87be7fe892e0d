/*
 * Splits a state's pose between its motions: a single motion takes all, one parameter blends two
 * neighbours on a line, and two parameters blend motions in a plane.
 */
#include "platform/animation/blend.h"

#include <algorithm>

#include "platform/math/scalar.h"

namespace anim {
namespace {

// Needs the motions in rising order of x. With places 0, 1 and 3, an x of 1.5 gives 0.75 to the
// second and 0.25 to the third.
void weighAlongLine(const List<Motion>& motions, float x, std::vector<float>& weights) {
    int upper = 1;
    while (upper < motions.count() - 1 && motions[upper].x < x) ++upper;
    weights[upper] = math::inverseLerp(motions[upper - 1].x, motions[upper].x, x);
    weights[upper - 1] = 1 - weights[upper];
}

/// Each motion's weight falls from 1 at its own place to 0 on the way to any other.
void weighInPlane(const List<Motion>& motions, Vec2 point, std::vector<float>& weights) {
    float total = 0;
    for (int i = 0; i < motions.count(); ++i) {
        const Vec2 place(motions[i].x, motions[i].y);
        float weight = 1;
        for (const Motion& other : motions) {
            const Vec2 way = Vec2(other.x, other.y) - place;
            if (way != Vec2(0)) weight = std::min(weight, 1 - math::dot(point - place, way) / math::dot(way, way));
        }
        weights[i] = std::max(weight, 0.0f);
        total += weights[i];
    }
    // The motion nearest to the point has at least a half before this step, as the point is at
    // most halfway from it to any other, so the total is never 0.
    for (float& weight : weights) weight /= total;
}

}  // namespace

void blendWeights(const State& state, const std::vector<float>& parameters, std::vector<float>& weights) {
    weights.assign(state.motions.size(), state.motions.size() == 1 ? 1.0f : 0.0f);
    if (state.motions.size() < 2) return;
    if (state.parameterY < 0) {
        weighAlongLine(state.motions, parameters[state.parameterX], weights);
    } else {
        weighInPlane(state.motions, {parameters[state.parameterX], parameters[state.parameterY]}, weights);
    }
}

}  // namespace anim
