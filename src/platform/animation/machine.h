#pragma once

#include <vector>

#include "platform/animation/graph.h"

namespace anim {

/// A state being played.
struct Playback {
    const State* state = nullptr;
    float time = 0;              ///< Normalised.
    float rate = 1;              ///< Plays per second.
    bool fresh = true;           ///< It has not moved yet, so events at exactly its time are still due.
    std::vector<float> weights;  ///< Of the state's motions.
};

/// Where one layer stands.
struct LayerRun {
    Playback current;
    Playback next;   ///< The target of the fade under way.
    Playback ghost;  ///< What is left of a fade that another cut short; it fades out with `current`.
    float ghostShare = 0;
    float fade = 0;  ///< 0..1.
    float fadeSeconds = 0;
    bool endsNaturally = false;  ///< The fade started only because the source was nearly over.
    float weight = 1;

    bool fading() const { return next.state != nullptr; }
};

/// The running of a graph: its parameters, states and fades. It knows nothing of objects.
class Machine {
public:
    explicit Machine(const Graph& graph);

    /// Goes back to the default states and the parameters' start values.
    void rewind();
    /// Takes the transitions that are due and moves time on.
    void advance(float seconds);
    /// Starts a state, by its index in the layer, at a normalised time; a fade of 0 seconds switches at once.
    void enter(int layerIndex, int stateIndex, float fadeSeconds, float time = 0);
    /// Sets the time of the current state and drops any fade.
    void seek(int layerIndex, float time);

    const Graph& graph() const { return graph_; }
    LayerRun& layer(int index) { return layers_[index]; }
    const std::vector<LayerRun>& layers() const { return layers_; }
    float& parameter(int index) { return parameters_[index]; }
    /// The state of a parameter's damping.
    float& parameterVelocity(int index) { return velocities_[index]; }
    /// The base layer's root motion in the last `advance`: metres in x, y and z, and yaw in w.
    Vec4 travel() const { return travel_; }

    /// What has fallen due, in order, for the owner to take.
    std::vector<const Event*> dueEvents;
    std::vector<StateHook*> dueExits;

private:
    void begin(Playback& playback, const State& state, float time);
    void weigh(Playback& playback) const;
    void leave(const Playback& playback);
    bool isOpen(const Transition& transition, const Layer& layer, const LayerRun& run) const;
    bool usesTrigger(const Transition& transition) const;
    void takeTransition(int layerIndex);
    /// Returns the root motion.
    Vec4 move(Playback& playback, float seconds);
    void collectEvents(const Playback& playback, float until);
    void endFade(LayerRun& run);

    const Graph& graph_;
    std::vector<float> parameters_;
    std::vector<float> velocities_;
    std::vector<LayerRun> layers_;
    Vec4 travel_{0};
};

}  // namespace anim
