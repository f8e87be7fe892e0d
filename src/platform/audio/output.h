#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/sound.h"

namespace audio {

/// One sound as it is to be heard now.
struct Channel {
    std::uint64_t id = 0;  ///< The same from frame to frame for one playing of a sound.
    Shared<Sound> sound;
    float position = 0;  ///< Seconds into the sound, for a channel that was not heard in the last frame.
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction;  ///< In the listener's own space.
};

/// The sound device. It makes each sound's samples when it first plays; long ones on another thread.
class Output {
public:
    enum class Target { Speakers, Memory };

    /// Null when there is no such device.
    static std::unique_ptr<Output> open(Target target);
    ~Output();

    /// From now on exactly these channels are heard; of too many, the loudest.
    void play(std::vector<Channel> channels);
    /// For `Target::Memory`: the next so many (left, right) samples.
    std::vector<Vec2> render(int count);

private:
    struct State;

    Output();

    std::unique_ptr<State> state_;
};

}  // namespace audio
