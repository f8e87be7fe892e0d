#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/listeners.h"

namespace anim {

/// A named value that the game sets and the graph reads. Flags are 0 and 1.
struct Parameter {
    std::string name;
    float value = 0;
    bool trigger = false;  ///< Goes back to 0 when a transition uses it.

    DESCRIBED_DATA(Parameter);
};

/// A clip of a state, and its place in the state's blend.
struct Motion {
    Shared<Clip> clip;
    float x = 0;
    float y = 0;

    std::vector<int> channels;  ///< The graph's channel for each track of the clip.
    DESCRIBED_DATA(Motion);
};

/// One clip, a blend of clips, or nothing, which lets the layers below show.
struct State {
    std::string name;  ///< With its sub-machines in front: "FreeClimb.ClimbJump".
    List<Motion> motions;
    std::string blendX;  ///< The parameter of a 1D blend,
    std::string blendY;  ///< and the second of a 2D one.
    float speed = 1;
    bool final = false;  ///< No any-state transition leaves it.
    List<Shared<StateHook>> hooks;

    std::string path;              ///< The layer's name, then its own.
    int parameterX = -1;           ///< The index of `blendX`,
    int parameterY = -1;           ///< and of `blendY`.
    std::vector<int> transitions;  ///< The layer's transitions that can leave it, any-state ones first.

    /// True of its path and of each ending of the path that starts after a dot.
    bool isNamed(std::string_view candidate) const;
    DESCRIBED_DATA(State);
};

enum class Test { Equal, Different, Greater, Less };

/// A comparison of a parameter with a number.
struct Condition {
    std::string parameter;
    Test test = Test::Different;
    float value = 0;
    bool negated = false;

    int index = -1;  ///< Of the parameter.

    bool holds(float actual) const;
    DESCRIBED_DATA(Condition);
};

/// A way from one state to another, taken when all its conditions hold.
struct Transition {
    std::string from;  ///< A state, a sub-machine (each state in it), or empty for any state.
    std::string to;    ///< A state, or a sub-machine (its first state).
    List<Condition> conditions;
    float exitTime = 0;  ///< The normalised time that the source must have reached.
    float fade = 0.15f;  ///< Seconds.

    int target = -1;  ///< The index of `to`.
    DESCRIBED_DATA(Transition);
};

/// A state machine whose pose is laid over those of the layers before it. It starts in its first state.
struct Layer {
    std::string name;
    float weight = 1;
    List<std::string> mask;  ///< The joints it moves, each with all below it; empty for everything.
    List<State> states;
    List<Transition> transitions;

    /// -1 when there is none.
    int findState(std::string_view stateName) const;
    DESCRIBED_DATA(Layer);
};

/// What an `Animator` plays.
class Graph : public Asset {
public:
    std::string name;
    List<Parameter> parameters;
    List<Layer> layers;

    /// Resolves all names; raises an error for an unknown one.
    void onLoaded() override;

    /// -1 when there is none.
    int findParameter(std::string_view parameterName) const;
    /// Each value that some clip of the graph animates, given by the first track that does.
    const std::vector<const Track*>& channels() const { return channels_; }

private:
    int requireParameter(const std::string& parameterName) const;
    int channelOf(const Track& track);
    void prepareState(const Layer& layer, State& state);
    void prepareTransition(Layer& layer, int index) const;

    std::vector<const Track*> channels_;
    DESCRIBED_DATA(Graph);
};

}  // namespace anim
