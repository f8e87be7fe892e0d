#include "platform/audio/playback.h"

#include "platform/render/camera.h"

SYSTEM(audio::Playback);

namespace audio {
namespace {

constexpr float kInaudible = 0.002f;

float gainAtDistance(const Source& source, float distance) {
    constexpr float kFadeFrom = 0.6f;  // Of the largest distance.
    const float spread = distance > source.minDistance ? source.minDistance / distance : 1;
    return spread * math::inverseLerp(source.maxDistance, kFadeFrom * source.maxDistance, distance);
}

}  // namespace

void Playback::run(Phase phase) {
    if (phase != Phase::Effects || appPaused_) return;
    if (output) output->play(channels());
    for (const Ref<Source>& source : sources_) {
        if (source && !standsStill(*source)) source->advance(timing::kFrame);
    }
    std::erase_if(sources_, [](const Ref<Source>& source) { return !source || source->playing_.empty(); });
}

void Playback::onAppPause(bool appPaused) {
    appPaused_ = appPaused;
    if (output && appPaused) output->play({});
}

std::uint64_t Playback::track(Source& source) {
    if (!sources_.contains(source)) sources_.push_back(source);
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

std::vector<Channel> Playback::channels() const {
    const Ref<Object> listener = ears();
    std::vector<Channel> result;
    for (const Ref<Source>& source : sources_) {
        if (!source || source->mute || standsStill(*source)) continue;
        float gain = math::clamp01(source->volume) * (source->ignoreListenerVolume ? 1 : volume);
        if (source->group) gain *= source->group->gain();

        Vec3 direction = math::kForward;
        if (listener && source->spatialBlend > 0) {
            const Vec3 offset = listener->directionToLocal(source->object().position() - listener->position());
            gain *= math::lerp(1, gainAtDistance(*source, math::length(offset)), source->spatialBlend);
            direction = math::lerp(direction, math::normalized(offset), source->spatialBlend);
        }
        if (gain < kInaudible) continue;

        for (const Source::Playing& playing : source->playing_) {
            result.push_back({playing.id, playing.sound, playing.position, gain * playing.volumeScale, source->pitch,
                              source->loop && !playing.oneShot, direction});
        }
    }
    return result;
}

}  // namespace audio
