/*
 * Plays named clips by building a one-layer graph in which state i holds clip i, so an index found
 * by name is also the state to enter. `start` hands that index to the machine, and `isPlaying`
 * reads the layer's progress back. `chosen_` outlives the end of a clip, while `playing_` drops
 * after the posed frame that ends it; a rewind clears both.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/machine.h"

COMPONENT(anim::ClipPlayer, anim::Performer) {
    FIELDS(clips, playOnShow, fade);
    OPERATIONS(play, playDefault, stop, isPlaying, clipName);
}

namespace anim {

const Shared<Graph>& ClipPlayer::playedGraph() const {
    if (states_ || clips.empty()) return states_;
    const auto graph = Shared<Graph>::make();
    List<State>& states = graph->layers.emplace_back().states;
    for (const Shared<Clip>& clip : clips) states.emplace_back().motions.emplace_back().clip = clip;
    graph->onLoaded();
    states_ = graph;
    return states_;
}

int ClipPlayer::findClip(const std::string& name) const {
    for (int i = 0; i < clips.count(); ++i) {
        if (clips[i]->name == name) return i;
    }
    logging::warning("{} has no clip \"{}\"", object().path(), name);
    return -1;
}

void ClipPlayer::start(int index) {
    if (index < 0 || (index == chosen_ && isPlaying())) return;
    // A rewound machine already stands in state 0, so a fade from "nothing chosen" would mix in
    // the first clip; the switch is immediate instead.
    machine()->enter(0, index, chosen_ < 0 ? 0 : fade);
    chosen_ = index;
    playing_ = true;
}

void ClipPlayer::play(const std::string& name) { start(findClip(name)); }

void ClipPlayer::playDefault() { start(clips.empty() ? -1 : 0); }

bool ClipPlayer::isPlaying() const {
    if (!playing_) return false;
    const LayerRun& run = machine()->layer(0);
    // During a fade `current` is still the outgoing clip, so its time says nothing about the
    // chosen one.
    return clips[chosen_]->loop || run.fading() || run.current.time < 1;
}

std::string ClipPlayer::clipName() const { return chosen_ < 0 ? "" : clips[chosen_]->name; }

void ClipPlayer::setClipSpeed(const std::string& name, float clipSpeed) {
    if (const int index = findClip(name); index >= 0) playedGraph()->layers[0].states[index].speed = clipSpeed;
}

void ClipPlayer::finishFrame(bool posed) {
    Performer::finishFrame(posed);
    if (posed) playing_ = isPlaying();
}

void ClipPlayer::onRewound() {
    chosen_ = -1;
    playing_ = false;
}

void ClipPlayer::onEnable() {
    if (playOnShow && chosen_ < 0) playDefault();
    Performer::onEnable();
}

}  // namespace anim
