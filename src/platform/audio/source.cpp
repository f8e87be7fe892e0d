/*
 * Keeps the list of sounds that a source has under way. Both the clip and the one-shots begin in
 * `start`, which registers the source with `Playback`; from then on `Playback` calls `advance` in
 * each frame in which the source does not stand still, until the list is empty.
 */
#include "platform/audio/source.h"

#include <algorithm>

#include "platform/audio/playback.h"

COMPONENT(audio::Source, Component) {
    FIELDS(clip, playOnEnable, loop, mute, volume, pitch, spatialBlend, minDistance, maxDistance, dopplerLevel, group);
    FIELDS(ignoreListenerVolume, ignoreListenerPause);
    OPERATIONS(play, playSound, stop, pause, resume, isPlaying);
}

namespace audio {

void Source::play() {
    // One-shots play on. Dropping the old clip first means that the list holds at most one entry
    // that is not a one-shot.
    std::erase_if(playing_, [](const Playing& playing) { return !playing.oneShot; });
    paused_ = false;
    start(clip, false, 1);
}

void Source::playOneShot(const Shared<Sound>& sound, float volumeScale) { start(sound, true, volumeScale); }

void Source::stop() {
    playing_.clear();
    paused_ = false;
}

void Source::onEnable() {
    if (playOnEnable) play();
}

void Source::onDisable() { stop(); }

void Source::start(const Shared<Sound>& sound, bool oneShot, float volumeScale) {
    constexpr size_t kMostOneShots = 12;
    // Not `running()`: a component that is enabled just before its source may already play it.
    if (!sound || !enabled() || !object().active()) return;
    // More than 12 entries with at most one clip among them must include a one-shot, so the search
    // finds one. New entries go to the back, so it is the oldest that ends.
    if (playing_.size() > kMostOneShots) playing_.erase(std::ranges::find(playing_, true, &Playing::oneShot));
    playing_.push_back({systemOf<Playback>().track(*this), sound, oneShot, volumeScale});
}

void Source::advance(float seconds) {
    for (Playing& playing : playing_) {
        playing.position += seconds * std::max(pitch, 0.0f);
        if (loop && !playing.oneShot && playing.sound->length() > 0) {
            // The remainder keeps the loop in time: at a length of 2, position 2.04 becomes 0.04,
            // not 0. The check for a length above 0 avoids a NaN, which would not be erased below.
            playing.position = std::fmod(playing.position, playing.sound->length());
        }
    }
    std::erase_if(playing_, [](const Playing& playing) { return playing.position >= playing.sound->length(); });
}

void playOnce(const Shared<Sound>& sound, float volume) {
    if (!sound || scenes::unloading()) return;
    Ref<Source>& source = systemOf<Playback>().commonSource;
    if (!source) {
        source = Object::create("Sounds")->add<Source>();
        scenes::keep(source->object());
    }
    source->playOneShot(sound, volume);
}

}  // namespace audio
