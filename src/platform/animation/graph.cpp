/*
 * Turns the names in an authored graph into indices when it loads, so that a machine can follow
 * parameters and transitions by number. Each layer's states come first, gaining their paths,
 * parameters and channels; its transitions are then ordered, matched against those paths and
 * listed on the states they can leave. Channels are numbered across the whole graph, so layers
 * that animate the same value share one.
 */
#include "platform/animation/graph.h"

#include <algorithm>

#include "platform/core/log.h"

ASSET(anim::StateHook, Asset) {}

RECORD(anim::Parameter) { FIELDS(name, value, trigger); }

RECORD(anim::Motion) { FIELDS(clip, x, y); }

RECORD(anim::State) { FIELDS(name, motions, blendX, blendY, speed, final, hooks); }

RECORD(anim::Condition) { FIELDS(parameter, test, value, negated); }

RECORD(anim::Transition) { FIELDS(from, to, conditions, exitTime, fade); }

RECORD(anim::Layer) { FIELDS(name, weight, mask, states, transitions); }

ASSET(anim::Graph, Asset) { FIELDS(name, parameters, layers); }

namespace anim {
namespace {

// The dots on both sides demand a whole name in the middle of the path: "Base.FreeClimb.ClimbJump"
// lies in "FreeClimb", but not in "Climb", "Base" or "ClimbJump".
bool liesIn(const State& state, const std::string& machine) {
    return state.path.find("." + machine + ".") != std::string::npos;
}

// Both kinds of rotation are sampled as quaternions, so they can share a channel.
Property channelKind(Property property) { return property == Property::Orientation ? Property::Rotation : property; }

template <class Items, class Predicate>
int indexWhere(const Items& items, Predicate predicate) {
    const auto found = std::ranges::find_if(items, predicate);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

// "Base.FreeClimb.ClimbJump" answers to "ClimbJump" but not to "Jump". The ending is tested first,
// which keeps the index of the character before it from falling below zero.
bool State::isNamed(std::string_view candidate) const {
    return path.ends_with(candidate) &&
           (path.size() == candidate.size() || path[path.size() - candidate.size() - 1] == '.');
}

bool Condition::holds(float actual) const {
    switch (test) {
        case Test::Equal:
            return (actual == value) != negated;
        case Test::Different:
            return (actual != value) != negated;
        case Test::Greater:
            return (actual > value) != negated;
        case Test::Less:
            return (actual < value) != negated;
    }
    return false;
}

int Layer::findState(std::string_view stateName) const {
    return indexWhere(states, [&](const State& state) { return state.isNamed(stateName); });
}

int Graph::findParameter(std::string_view parameterName) const {
    return indexWhere(parameters, [&](const Parameter& parameter) { return parameter.name == parameterName; });
}

int Graph::requireParameter(const std::string& parameterName) const {
    const int index = findParameter(parameterName);
    if (index < 0) raiseError(fmt::format("the graph \"{}\" has no parameter \"{}\"", name, parameterName));
    return index;
}

// Gives an equal target, property and field the number it already has, or adds a channel. The
// channel points at the track itself, so the clip's track list must not move or shrink while the
// graph is in use.
int Graph::channelOf(const Track& track) {
    const int known = indexWhere(channels_, [&](const Track* channel) {
        return channel->target == track.target && channelKind(channel->property) == channelKind(track.property) &&
               channel->component == track.component && channel->field == track.field;
    });
    if (known >= 0) return known;
    channels_.push_back(&track);
    return static_cast<int>(channels_.size()) - 1;
}

void Graph::prepareState(const Layer& layer, State& state) {
    state.path = layer.name + "." + state.name;
    // Two or more motions need a parameter to blend by, so even an empty `blendX` is looked up
    // here and normally raises the error.
    if (state.motions.count() > 1 || !state.blendX.empty()) state.parameterX = requireParameter(state.blendX);
    if (!state.blendY.empty()) state.parameterY = requireParameter(state.blendY);
    std::ranges::stable_sort(state.motions, {}, &Motion::x);
    for (Motion& motion : state.motions) {
        if (!motion.clip) raiseError(fmt::format("the state \"{}\" lacks a clip", state.name));
        for (const Track& track : motion.clip->tracks) motion.channels.push_back(channelOf(track));
    }
}

void Graph::prepareTransition(Layer& layer, int index) const {
    Transition& transition = layer.transitions[index];
    transition.target = layer.findState(transition.to);
    // A state's own name wins over a sub-machine's; the latter leads to its first state in the
    // layer's order.
    if (transition.target < 0) {
        transition.target = indexWhere(layer.states, [&](const State& state) { return liesIn(state, transition.to); });
    }
    if (transition.target < 0) raiseError(fmt::format("the graph \"{}\" has no state \"{}\"", name, transition.to));
    for (Condition& condition : transition.conditions) condition.index = requireParameter(condition.parameter);

    const bool fromAny = transition.from.empty();
    bool used = fromAny;
    for (State& state : layer.states) {
        // `final` only shuts out any-state transitions; one that names the state can still leave
        // it.
        if (fromAny ? !state.final : state.isNamed(transition.from) || liesIn(state, transition.from)) {
            state.transitions.push_back(index);
            used = true;
        }
    }
    if (!used) raiseError(fmt::format("the graph \"{}\" has no state \"{}\"", name, transition.from));
}

void Graph::onLoaded() {
    if (layers.empty()) raiseError(fmt::format("the graph \"{}\" has no layer", name));
    for (Layer& layer : layers) {
        if (layer.states.empty()) raiseError(fmt::format("the layer \"{}\" has no state", layer.name));
        for (State& state : layer.states) prepareState(layer, state);
        // Reordering must come before the loop below, which stores positions in this list. With
        // any-state transitions in front, each state's list starts with them too, and the machine
        // relies on that to stop early during a fade.
        std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                              [](const Transition& way) { return way.from.empty(); });
        for (int i = 0; i < layer.transitions.count(); ++i) prepareTransition(layer, i);
    }
}

}  // namespace anim
