#pragma once

#include <cstdint>
#include <optional>

#include "platform/audio/mixer.h"
#include "platform/audio/sound.h"
#include "platform/core/component.h"

namespace audio {

/// Plays sounds from its object, in real time whatever the time scale. Its fields can be written at any time.
/// It is silent while disabled or hidden: that stops all it plays.
class Source : public Component {
public:
    Shared<Sound> clip;
    bool playOnEnable = true;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  ///< 0 is heard the same everywhere, 1 from the object's place.
    float minDistance = 4;   ///< Up to here it is at full volume; at twice the distance, at half.
    float maxDistance = 80;  ///< From here on it is not heard.
    float dopplerLevel =
        0;  ///< How far its pitch follows its speed toward the listener, and the listener's; 1 is true.
    Shared<Group> group;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;

    /// Plays `clip` from its start.
    void play();
    /// Plays a sound once, on top of the others. It follows the source's volume and pitch. Absent: does nothing.
    void playOneShot(const Shared<Sound>& sound, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Follows the length of what was played, with or without a sound device.
    bool isPlaying() const { return !paused_ && !playing_.empty(); }

private:
    friend class Playback;

    /// A sound under way.
    struct Playing {
        std::uint64_t id = 0;
        Shared<Sound> sound;
        bool oneShot = false;
        float volumeScale = 1;
        float position = 0;  ///< Seconds into the sound.
    };

    void onEnable() override;
    void onDisable() override;
    void start(const Shared<Sound>& sound, bool oneShot, float volumeScale);
    void advance(float seconds);
    void playSound(const Shared<Sound>& sound) { playOneShot(sound); }

    std::vector<Playing> playing_;
    bool paused_ = false;
    std::optional<Vec3> lastPlace_;  ///< Where it was heard from in the frame before.

    DESCRIBED(Source);
};

/// Plays a sound once from no place, to its end even if the scene changes. Absent: does nothing.
void playOnce(const Shared<Sound>& sound, float volume = 1);

}  // namespace audio
