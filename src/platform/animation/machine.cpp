/*
 * Runs a graph's layers over time. On each `advance` a layer may take one transition, then moves
 * its current state and, during a fade, the next one. Events and state exits passed on the way are
 * queued in `dueEvents` and `dueExits`, and the first layer's root motion is kept in `travel_`.
 * Playback times are normalised, so 1 is one full play, and they go on growing past it.
 */
#include "platform/animation/machine.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/blend.h"

namespace anim {
namespace {

/// The clip with the largest share, whose events speak for a blend; null for an empty state.
const Clip* leadingClip(const Playback& playback) {
    // Weights run parallel to the state's motions; on a tie the earlier motion leads.
    if (playback.weights.empty()) return nullptr;
    return playback.state->motions[std::ranges::max_element(playback.weights) - playback.weights.begin()].clip.get();
}

}  // namespace

Machine::Machine(const Graph& graph) : graph_(graph) { rewind(); }

// Parameters are restored before any state begins, because beginning one weighs its blend by them.
// Queued events and exits are dropped.
void Machine::rewind() {
    parameters_.clear();
    for (const Parameter& parameter : graph_.parameters) parameters_.push_back(parameter.value);
    velocities_.assign(parameters_.size(), 0);
    layers_.assign(graph_.layers.size(), {});
    for (int i = 0; i < graph_.layers.count(); ++i) {
        layers_[i].weight = graph_.layers[i].weight;
        begin(layers_[i].current, graph_.layers[i].states[0], 0);
    }
    dueEvents.clear();
    dueExits.clear();
}

void Machine::begin(Playback& playback, const State& state, float time) {
    playback.state = &state;
    playback.time = time;
    // Lets an event that lies exactly at the starting time fire, which the open lower bound in
    // `collectEvents` would otherwise exclude.
    playback.fresh = true;
    weigh(playback);
}

void Machine::weigh(Playback& playback) const {
    const State& state = *playback.state;
    blendWeights(state, parameters_, playback.weights);
    // The rate is plays per second, averaged by weight: equal shares of a 1 s and a 2 s clip give
    // 0.5 + 0.25 = 0.75. An empty state counts seconds, so exit times work there as well.
    float rate = state.motions.empty() ? 1 : 0;
    for (int i = 0; i < state.motions.count(); ++i) {
        if (playback.weights[i] > 0) rate += playback.weights[i] / state.motions[i].clip->length;
    }
    playback.rate = rate * state.speed;
}

void Machine::leave(const Playback& playback) {
    for (const Shared<StateHook>& hook : playback.state->hooks) dueExits.push_back(&*hook);
}

void Machine::enter(int layerIndex, int stateIndex, float fadeSeconds, float time) {
    LayerRun& run = layers_[layerIndex];
    // A fade cut short from A to B at 0.3 leaves A as the ghost with a share of 0.7, makes B the
    // current state and frees `next` for the new one. A's exit is queued now, as it will not move
    // again.
    if (run.fading()) {
        leave(run.current);
        std::swap(run.ghost, run.current);
        std::swap(run.current, run.next);
        run.ghostShare = 1 - run.fade;
    }
    begin(run.next, graph_.layers[layerIndex].states[stateIndex], time);
    run.fade = 0;
    run.fadeSeconds = fadeSeconds;
    run.endsNaturally = false;
    if (fadeSeconds <= 0) endFade(run);
}

// Drops any fade in favour of its source state and jumps there, queuing neither exits nor the
// events skipped.
void Machine::seek(int layerIndex, float time) {
    LayerRun& run = layers_[layerIndex];
    run.next.state = nullptr;
    run.fade = run.ghostShare = 0;
    begin(run.current, *run.current.state, time);
}

void Machine::endFade(LayerRun& run) {
    const Clip* clip = leadingClip(run.current);
    // A transition without conditions stands for the clip running out, yet its fade can end early.
    // With the source at 0.95, an event at 0.97 is still sent. This must precede the swap, which
    // replaces `current`.
    if (run.endsNaturally && clip && !clip->loop) collectEvents(run.current, 1);
    leave(run.current);
    std::swap(run.current, run.next);
    run.next.state = nullptr;
    run.fade = run.ghostShare = 0;
}

bool Machine::usesTrigger(const Transition& transition) const {
    return std::ranges::any_of(transition.conditions,
                               [&](const Condition& condition) { return graph_.parameters[condition.index].trigger; });
}

bool Machine::isOpen(const Transition& transition, const Layer& layer, const LayerRun& run) const {
    for (const Condition& condition : transition.conditions) {
        if (!condition.holds(parameters_[condition.index])) return false;
    }
    // During a fade the state being entered decides, as it is the one a new transition would
    // leave.
    const Playback& latest = run.fading() ? run.next : run.current;
    if (transition.exitTime > 0 && latest.time < transition.exitTime) return false;
    // Only a trigger starts a state again: a flag that stays set would hold it at its first frame.
    const bool restarts = &layer.states[transition.target] == latest.state;
    return !restarts || transition.exitTime > 0 || usesTrigger(transition);
}

void Machine::takeTransition(int layerIndex) {
    const Layer& layer = graph_.layers[layerIndex];
    LayerRun& run = layers_[layerIndex];
    for (const int index : (run.fading() ? run.next : run.current).state->transitions) {
        const Transition& transition = layer.transitions[index];
        // Any-state transitions come first in the list, so the first named one ends the search:
        // only any-state transitions interrupt a fade.
        if (run.fading() && !transition.from.empty()) return;
        if (!isOpen(transition, layer, run)) continue;
        for (const Condition& condition : transition.conditions) {
            // Layers share the parameters, so a trigger used here already reads 0 for the layers
            // after this one.
            if (graph_.parameters[condition.index].trigger) parameters_[condition.index] = 0;
        }
        // Even a switch without a fade goes through one, so that the source's last events are sent.
        enter(layerIndex, transition.target, std::max(transition.fade, std::numeric_limits<float>::min()));
        // Set after `enter`, which clears it, and before `endFade`, which reads it.
        run.endsNaturally = transition.conditions.empty();
        if (transition.fade <= 0) endFade(run);
        return;
    }
}

// Queues events after the playback's time and up to `until`, lap by lap. In a looping 2 s clip an
// event at 0.5 s falls at 0.25, 1.25 and so on; a move from 0.9 to 1.3 sends only the second.
// Moving backwards sends none.
void Machine::collectEvents(const Playback& playback, float until) {
    const Clip* clip = leadingClip(playback);
    if (!clip || clip->events.empty()) return;
    const int firstLap = clip->loop ? static_cast<int>(std::floor(playback.time)) : 0;
    const int lastLap = clip->loop ? static_cast<int>(std::floor(until)) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const Event& event : clip->events) {
            const float at = static_cast<float>(lap) + event.time / clip->length;
            if ((at > playback.time || (playback.fresh && at == playback.time)) && at <= until) {
                dueEvents.push_back(&event);
            }
        }
    }
}

Vec4 Machine::move(Playback& playback, float seconds) {
    weigh(playback);
    const float until = playback.time + seconds * playback.rate;
    // Returning here keeps `fresh` set, so an event at the start survives a frame in which no time
    // passes.
    if (until == playback.time) return Vec4(0);
    collectEvents(playback, until);
    Vec4 travel(0);
    for (int i = 0; i < playback.state->motions.count(); ++i) {
        const float weight = playback.weights[i];
        if (weight > 0) travel += playback.state->motions[i].clip->travel(playback.time, until) * weight;
    }
    playback.time = until;
    playback.fresh = false;
    return travel;
}

void Machine::advance(float seconds) {
    for (int i = 0; i < graph_.layers.count(); ++i) {
        takeTransition(i);
        LayerRun& run = layers_[i];
        Vec4 travel = move(run.current, seconds);
        if (run.fading()) {
            // The absolute value lets a fade finish even when time runs backwards.
            run.fade = std::min(run.fade + std::abs(seconds) / run.fadeSeconds, 1.0f);
            // Mixes the two motions by the new fade: at 0.25, three quarters come from the source.
            // The ghost adds nothing.
            travel += (move(run.next, seconds) - travel) * run.fade;
            // Ended only after both states have moved, so the source's events of this frame are
            // queued first.
            if (run.fade >= 1) endFade(run);
        }
        if (i == 0) travel_ = travel;
    }
}

}  // namespace anim
