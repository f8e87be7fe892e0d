/*
 * Advances game time by one scaled frame at a time and deals it out to physics in fixed steps.
 * `beginFrame` adds the same seconds to `now` and `unsimulated`, and `takePhysicsStep` draws the
 * latter down until less than a step is left. The `timing` functions read and set this same state.
 */
#include "platform/core/timing.h"

#include "platform/core/class_wide.h"
#include "platform/core/clock.h"
#include "platform/math/scalar.h"

namespace {

ClassWide<Clock> state;

}  // namespace

Clock& Clock::current() { return *state; }

double Clock::realNow() const { return static_cast<double>(frame) / timing::kFramesPerSecond; }

void Clock::beginFrame() {
    const double elapsed = held ? 0 : double{scale} / timing::kFramesPerSecond;
    ++frame;
    now += elapsed;
    unsimulated += elapsed;
    delta = static_cast<float>(elapsed);
}

// At scale 1 a frame adds 1/60 s, so six frames give five steps of 0.02 s, the first in the second
// frame. The tolerance accepts a sum that rounding left just short.
bool Clock::takePhysicsStep() {
    if (unsimulated + kTolerance < timing::kPhysicsStep) return false;
    unsimulated -= timing::kPhysicsStep;
    return true;
}

namespace timing {

float delta() { return state->inPhysicsStep ? kPhysicsStep : state->delta; }
float now() { return static_cast<float>(state->now); }
float sinceSceneLoad() { return static_cast<float>(state->now - state->sceneLoadedAt); }
float realNow() { return static_cast<float>(state->realNow()); }
std::int64_t frameCount() { return state->frame; }
bool inPhysicsStep() { return state->inPhysicsStep; }
float physicsFraction() { return math::clamp01(static_cast<float>(state->unsimulated) / kPhysicsStep); }
float scale() { return state->scale; }
void setScale(float scale) { state->scale = math::clamp(scale, 0, kLargestScale); }
void setHeld(bool held) { state->held = held; }
bool held() { return state->held; }

}  // namespace timing
