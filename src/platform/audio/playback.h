#pragma once

#include <memory>

#include "platform/audio/output.h"
#include "platform/audio/source.h"
#include "platform/core/system.h"

namespace audio {

/// Moves every playing source on by a frame and, when there is an output, tells it what is to be heard.
class Playback : public System {
public:
    void run(Phase phase) override;
    void onAppPause(bool appPaused) override;

    /// Follows the source until it falls silent. Returns a new number for the sound that it is starting.
    std::uint64_t track(Source& source);

    List<Ref<Object>> listeners;
    Ref<Source> commonSource;  ///< For sounds that have no source of their own.
    float volume = 1;
    bool paused = false;
    std::unique_ptr<Output> output;

private:
    bool standsStill(const Source& source) const;
    Ref<Object> ears() const;
    std::vector<Channel> channels(const Ref<Object>& listener, Vec3 listenerVelocity) const;

    List<Ref<Source>> sources_;
    Ref<Object> lastEars_;
    Vec3 lastEarsPlace_{};
    std::uint64_t lastId_ = 0;
    bool appPaused_ = false;
};

}  // namespace audio
