/*
 * Drives a graph's state machine by name and finishes each frame once the motion is known. Game
 * code sets parameters and asks for states; names are turned into indices, and a request for an
 * unknown one changes nothing. `finishFrame` then corrects the root motion for a running match,
 * hands it to the sibling listeners or moves the object itself, and ends with the IK pass. That
 * order matters, because the correction has to be in the root motion before anyone uses it.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/machine.h"

COMPONENT(anim::Animator, anim::Performer) {
    FIELDS(graph);
    OPERATIONS(setBool, setInt, setFloat, setTrigger, resetTrigger, getBool, getInt, getFloat, playState, stateName);
}

namespace anim {
namespace {

StateInfo infoOf(const Playback& playback) {
    if (!playback.state) return {};
    // The rate counts plays per second, so 0.5 gives a length of 2 seconds; backward play has the
    // same length, and a rate of 0 gives 0 instead of a division by zero.
    return {playback.state, playback.time, playback.rate == 0 ? 0 : 1 / std::abs(playback.rate)};
}

}  // namespace

int Animator::findParameter(std::string_view name) const {
    const int index = machine() ? graph->findParameter(name) : -1;
    if (index < 0) logging::warning("The animator of {} has no parameter \"{}\"", object().name(), name);
    return index;
}

bool Animator::hasParameter(std::string_view name) const { return graph && graph->findParameter(name) >= 0; }

void Animator::setFloat(const std::string& name, float value) {
    const int index = findParameter(name);
    if (index < 0) return;
    machine()->parameter(index) = value;
    // Drops the speed left over from `dampFloat`, so that later damping starts from rest at the
    // new value.
    machine()->parameterVelocity(index) = 0;
}

void Animator::dampFloat(const std::string& name, float target, float dampSeconds, float deltaTime) {
    const int index = findParameter(name);
    if (index < 0 || deltaTime <= 0) return;
    Machine& running = *machine();
    float& value = running.parameter(index);
    value = math::smoothDamp(value, target, running.parameterVelocity(index), dampSeconds, deltaTime);
    constexpr float kArrived = 1e-4f;
    // Settles on the exact target, which damping alone would only approach.
    if (std::abs(value - target) < kArrived) value = target;
}

float Animator::getFloat(const std::string& name) const {
    const int index = findParameter(name);
    return index < 0 ? 0 : machine()->parameter(index);
}

bool Animator::hasLayer(int layer) const {
    if (machine() && graph->layers.has(layer)) return true;
    logging::warning("The animator of {} has no layer {}", object().name(), layer);
    return false;
}

// With `kAnyLayer` the first layer that has the state wins; `layer` is written only on success.
int Animator::findState(std::string_view name, int& layer) const {
    for (int i = 0; machine() && i < graph->layers.count(); ++i) {
        const int index = layer == kAnyLayer || layer == i ? graph->layers[i].findState(name) : -1;
        if (index < 0) continue;
        layer = i;
        return index;
    }
    logging::warning("The animator of {} has no state \"{}\"", object().name(), name);
    return -1;
}

void Animator::play(std::string_view name, int layer, std::optional<float> normalizedTime) {
    const int index = findState(name, layer);
    if (index < 0) return;
    if (machine()->layer(layer).current.state != &graph->layers[layer].states[index]) {
        machine()->enter(layer, index, 0, normalizedTime.value_or(0));
    } else if (normalizedTime) {
        machine()->seek(layer, *normalizedTime);
    } else if (inTransition(layer)) {
        // Asking for the source of a running fade drops the fade and starts that state again from
        // 0.
        machine()->seek(layer, 0);
    }
}

void Animator::seek(float normalizedTime, int layer) {
    if (hasLayer(layer)) machine()->seek(layer, normalizedTime);
}

void Animator::crossFade(std::string_view name, float seconds, int layer) {
    const int index = findState(name, layer);
    // A fade already heading there is left alone, so calling this on every frame does not restart
    // it.
    if (index >= 0 && !nextState(layer).isNamed(name)) machine()->enter(layer, index, seconds);
}

void Animator::crossFadeNormalized(std::string_view name, float duration, int layer, float offset, float progress) {
    const int index = findState(name, layer);
    if (index < 0 || nextState(layer).isNamed(name)) return;
    // A duration of 0.25 in a 2-second state fades for half a second; an offset of 1.3 starts the
    // target at 0.3.
    machine()->enter(layer, index, duration * state(layer).length, math::repeat(offset, 1));
    if (LayerRun& run = machine()->layer(layer); run.fading()) run.fade = math::clamp01(progress);
}

StateInfo Animator::state(int layer) const {
    return hasLayer(layer) ? infoOf(machine()->layer(layer).current) : StateInfo();
}

StateInfo Animator::nextState(int layer) const {
    return hasLayer(layer) ? infoOf(machine()->layer(layer).next) : StateInfo();
}

std::string Animator::stateName() const { return machine() ? state().state->name : ""; }

int Animator::layerIndex(std::string_view name) const {
    for (int i = 0; graph && i < graph->layers.count(); ++i) {
        if (graph->layers[i].name == name) return i;
    }
    return -1;
}

float Animator::layerWeight(int layer) const { return hasLayer(layer) ? machine()->layer(layer).weight : 0; }

void Animator::setLayerWeight(int layer, float weight) {
    if (hasLayer(layer)) machine()->layer(layer).weight = math::clamp01(weight);
}

Ref<Object> Animator::bone(Bone which) const { return findBone(object(), which); }

void Animator::matchTarget(const Match& match) {
    const StateInfo now = state();
    if (match_ || !now.state || now.normalizedTime >= match.end) return;
    match_ = match;
    matchedState_ = now.state;
    // Time before the match starts, or already played, must not count as part of the correction.
    matchedUntil_ = std::max(match.start, now.normalizedTime);
}

void Animator::followMatch() {
    const StateInfo now = state();
    const Ref<Object> limb = bone(match_->bone);
    if (now.state != matchedState_ || !limb) {
        match_.reset();
        return;
    }
    // The share of the remaining gap that is due now: acted up to 0.2, ending at 0.6 and now at
    // 0.3 gives a quarter. At 0.4 it is a third of the rest, so the gap closes evenly.
    const float part = math::inverseLerp(matchedUntil_, match_->end, now.normalizedTime);
    // This frame's motion has not moved the object yet, so it is taken off the gap; local axes let
    // the weights act along the figure's own directions.
    const Vec3 gap = object().directionToLocal(match_->position - limb->position() - deltaPosition());
    const float turn = math::deltaAngle(math::eulerAngles(rootRotation()).y, match_->yaw);
    addRootMotion(object().directionToWorld(gap * match_->positionWeights * part),
                  turn * match_->rotationWeight * part);
    matchedUntil_ = std::max(matchedUntil_, now.normalizedTime);
    if (now.normalizedTime >= match_->end) match_.reset();
}

void Animator::findListeners() {
    const std::vector<Component*>& siblings = object().componentList();
    // A changed count or last component triggers a new search; otherwise the casts are spared on
    // this frame.
    if (siblings.size() == siblingsSeen_ && siblings.back() == lastSiblingSeen_.get()) return;
    siblingsSeen_ = siblings.size();
    lastSiblingSeen_ = siblings.back();
    rootMotionListeners_.clear();
    ikListeners_.clear();
    for (Component* sibling : siblings) {
        if (auto* mover = dynamic_cast<RootMotionListener*>(sibling)) rootMotionListeners_.push_back({sibling, mover});
        if (auto* poser = dynamic_cast<IkListener*>(sibling)) ikListeners_.push_back({sibling, poser});
    }
}

void Animator::runIk() {
    for (const auto& entry : ikListeners_) {
        // An earlier listener may have destroyed or disabled this one, so it is checked before its
        // raw pointer is used.
        Component* component = entry.component.get();
        if (component && component->running()) component->guarded("IK step", [&] { entry.listener->onIk(); });
    }
    applyGoals(object(), goals_);
    goals_ = {};
}

void Animator::finishFrame(bool posed) {
    findListeners();
    if (match_) followMatch();
    // With a root-motion listener present, even a disabled one, the object is not moved here; that
    // is left to the listener.
    if (rootMotionListeners_.empty()) moveByRootMotion();
    for (const auto& entry : rootMotionListeners_) {
        Component* component = entry.component.get();
        if (component && component->running()) {
            component->guarded("root-motion step", [&] { entry.listener->onRootMotion(); });
        }
    }
    // Frames without a new pose get no IK, and a listener may have switched this animator off in
    // the meantime.
    if (posed && !ikListeners_.empty() && running()) runIk();
}

}  // namespace anim
