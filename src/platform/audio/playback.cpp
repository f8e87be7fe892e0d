/*
 * Turns the tracked sources into a list of channels in the `Effects` phase, hands that list to the
 * output and then moves the sources on by one frame. A source enters the list when `Source::start`
 * calls `track`, and leaves it once it has nothing left to play. Sources advance without an output
 * too, so their state does not depend on a sound device. Speeds come from the places stored in the
 * frame before, so those are overwritten only after the channels are made.
 */
#include "platform/audio/playback.h"

#include "platform/render/camera.h"

SYSTEM(audio::Playback);

namespace audio {
namespace {

constexpr float kInaudible = 0.002f;
constexpr float kSpeedOfSound = 343;
constexpr float kLowestShift = 0.5f;
constexpr float kHighestShift = 2;

float gainAtDistance(const Source& source, float distance) {
    constexpr float kFadeFrom = 0.6f;  // Of the largest distance.
    const float spread = distance > source.minDistance ? source.minDistance / distance : 1;
    // With the default distances of 4 and 80 the fade begins at 48. At 64 the spread is 4 / 64 =
    // 0.0625 and the fade is half done, which gives about 0.031.
    return spread * math::inverseLerp(source.maxDistance, kFadeFrom * source.maxDistance, distance);
}

Vec3 velocity(const std::optional<Vec3>& lastPlace, Vec3 place) {
    return lastPlace ? (place - *lastPlace) / timing::kFrame : Vec3{};
}

/// What the pitch is multiplied by as the source and the listener close in or draw apart.
float dopplerShift(const Source& source, Vec3 towardSource, Vec3 sourceVelocity, Vec3 listenerVelocity) {
    const float level = source.dopplerLevel * source.spatialBlend;
    const float heard = kSpeedOfSound + level * math::dot(listenerVelocity, towardSource);
    const float sent = kSpeedOfSound + level * math::dot(sourceVelocity, towardSource);
    // `towardSource` points away from the listener, so an approaching source makes `sent` smaller:
    // at level 1 and 34.3 units a second, 343 / 308.7 multiplies the pitch by 1.11. At the speed
    // of sound or above, the ratio would be infinite or negative, hence the fixed answer.
    return sent > 0 ? math::clamp(heard / sent, kLowestShift, kHighestShift) : kHighestShift;
}

}  // namespace

void Playback::run(Phase phase) {
    if (phase != Phase::Effects || appPaused_) return;
    const Ref<Object> listener = ears();
    Vec3 listenerVelocity{};
    // A new listener has no speed yet: measured from the old one's place, the change would sound
    // like a sudden leap.
    if (listener && listener == lastEars_) listenerVelocity = (listener->position() - lastEarsPlace_) / timing::kFrame;
    if (output) output->play(channels(listener, listenerVelocity));
    lastEars_ = listener;
    if (listener) lastEarsPlace_ = listener->position();
    for (const Ref<Source>& source : sources_) {
        if (!source) continue;
        // Paused sources are included, so that one moved while paused does not seem to leap when
        // it resumes.
        source->lastPlace_ = source->object().position();
        if (!standsStill(*source)) source->advance(timing::kFrame);
    }
    std::erase_if(sources_, [](const Ref<Source>& source) { return !source || source->playing_.empty(); });
}

void Playback::onAppPause(bool appPaused) {
    appPaused_ = appPaused;
    // `run` returns early while the app is paused, so the empty list has to be sent from here.
    if (output && appPaused) output->play({});
}

std::uint64_t Playback::track(Source& source) {
    if (!sources_.contains(source)) {
        sources_.push_back(source);
        source.lastPlace_.reset();  // It may have been moved while silent.
    }
    return ++lastId_;
}

bool Playback::standsStill(const Source& source) const {
    return source.paused_ || source.pitch <= 0 || (paused && !source.ignoreListenerPause);
}

Ref<Object> Playback::ears() const {
    if (!listeners.empty()) return listeners.back();
    const Ref<render::Camera> camera = render::Camera::main();
    return camera ? &camera->object() : nullptr;
}

std::vector<Channel> Playback::channels(const Ref<Object>& listener, Vec3 listenerVelocity) const {
    std::vector<Channel> result;
    for (const Ref<Source>& source : sources_) {
        if (!source || source->mute || standsStill(*source)) continue;
        float gain = math::clamp01(source->volume) * (source->ignoreListenerVolume ? 1 : volume);
        if (source->group) gain *= source->group->gain();

        Vec3 direction = math::kForward;
        float pitch = source->pitch;
        // Without a listener a spatial source is heard at its full gain and from straight ahead.
        if (listener && source->spatialBlend > 0) {
            const Vec3 place = source->object().position();
            const Vec3 offset = listener->directionToLocal(place - listener->position());
            gain *= math::lerp(1, gainAtDistance(*source, math::length(offset)), source->spatialBlend);
            direction = math::lerp(direction, math::normalized(offset), source->spatialBlend);
            if (source->dopplerLevel > 0) {
                pitch *= dopplerShift(*source, math::normalized(place - listener->position()),
                                      velocity(source->lastPlace_, place), listenerVelocity);
            }
        }
        // Only the output misses out: `run` still advances the source, so it is further on when it
        // is heard again.
        if (gain < kInaudible) continue;

        for (const Source::Playing& playing : source->playing_) {
            result.push_back({playing.id, playing.sound, playing.position, gain * playing.volumeScale, pitch,
                              source->loop && !playing.oneShot, direction});
        }
    }
    return result;
}

}  // namespace audio
