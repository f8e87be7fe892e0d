#pragma once

#include <optional>
#include <string_view>

#include "platform/animation/graph.h"
#include "platform/animation/ik.h"
#include "platform/animation/performer.h"

namespace anim {

/// A look at the state of one layer. Do not keep it beyond the current call.
struct StateInfo {
    const State* state = nullptr;
    float normalizedTime = 0;  ///< 1 is one play; it keeps growing, whether or not the clip loops.
    float length = 0;          ///< Seconds of one play.

    /// Matches the short name, the full path and sub-machine + state.
    bool isNamed(std::string_view name) const { return state && state->isNamed(name); }
};

/// A wish that a bone reach a place during a stretch of the base layer's state; the root motion makes up for it.
struct Match {
    Bone bone = Bone::RightHand;
    Vec3 position;
    float yaw = 0;            ///< The heading that the figure should have by then.
    Vec3 positionWeights{1};  ///< Along the figure's own axes.
    float rotationWeight = 0;
    float start = 0;  ///< Normalised times.
    float end = 1;
};

/// Plays a graph on the objects below it. An unknown parameter, state or layer only logs a warning.
class Animator : public Performer {
public:
    static constexpr int kAnyLayer = -1;

    Shared<Graph> graph;  ///< Assigning another starts that one afresh.

    // Parameters can be set at any time, and go back to their start values when the object is hidden.

    void setBool(const std::string& name, bool value) { setFloat(name, value ? 1 : 0); }
    void setInt(const std::string& name, int value) { setFloat(name, static_cast<float>(value)); }
    void setFloat(const std::string& name, float value);
    /// Moves the value one call's worth towards the target.
    void dampFloat(const std::string& name, float target, float dampSeconds, float deltaTime);
    /// Stays set until a transition uses it or it is reset.
    void setTrigger(const std::string& name) { setFloat(name, 1); }
    void resetTrigger(const std::string& name) { setFloat(name, 0); }
    bool getBool(const std::string& name) const { return getFloat(name) != 0; }
    int getInt(const std::string& name) const { return static_cast<int>(getFloat(name)); }
    float getFloat(const std::string& name) const;
    bool hasParameter(std::string_view name) const;

    /// Switches at once. Without a time, a state that is already playing goes on.
    void play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    /// Sets the time of the layer's current state and drops any fade.
    void seek(float normalizedTime, int layer = 0);
    void crossFade(std::string_view state, float seconds, int layer = kAnyLayer);
    /// Fades for a part of the current state's length, into the target at `offset` (of which whole plays are
    /// dropped), with the part `progress` of the fade already done.
    void crossFadeNormalized(std::string_view state, float duration, int layer, float offset = 0, float progress = 0);
    /// During a fade this is still the source.
    StateInfo state(int layer = 0) const;
    /// The target of the fade under way; without one it has no name.
    StateInfo nextState(int layer = 0) const;
    bool inTransition(int layer = 0) const { return nextState(layer).state != nullptr; }
    /// The base layer's current state, for scripts.
    std::string stateName() const;

    /// -1 when there is none.
    int layerIndex(std::string_view name) const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    /// For a root-motion step: where this frame's motion would take the object.
    Vec3 rootPosition() const { return object().position() + deltaPosition(); }
    Quat rootRotation() const { return deltaRotation() * object().rotation(); }
    /// Ignored while another match is under way, and once the state is past its end.
    void matchTarget(const Match& match);
    bool isMatchingTarget() const { return match_.has_value(); }

    /// Absent when the figure lacks it.
    Ref<Object> bone(Bone which) const;
    /// The goals of this IK pass. Set them in `IkListener::onIk`.
    IkGoals& ik() { return goals_; }

private:
    const Shared<Graph>& playedGraph() const override { return graph; }
    void finishFrame(bool posed) override;
    void onRewound() override { match_.reset(); }

    void playState(const std::string& name) { play(name, kAnyLayer, 0); }
    int findParameter(std::string_view name) const;
    /// Finds the state's index, and its layer when that is `kAnyLayer`; -1 when there is none.
    int findState(std::string_view name, int& layer) const;
    bool hasLayer(int layer) const;
    void findListeners();
    void followMatch();
    void runIk();

    /// A sibling that listens, with its interface already looked up.
    template <class Listener>
    struct Listening {
        Ref<Component> component;
        Listener* listener;
    };

    std::vector<Listening<RootMotionListener>> rootMotionListeners_;
    std::vector<Listening<IkListener>> ikListeners_;
    std::size_t siblingsSeen_ = 0;
    Ref<Component> lastSiblingSeen_;
    IkGoals goals_;
    std::optional<Match> match_;
    const State* matchedState_ = nullptr;  ///< Only compared, never followed.
    float matchedUntil_ = 0;               ///< The normalised time up to which the match has acted.
    DESCRIBED(Animator);
};

}  // namespace anim
