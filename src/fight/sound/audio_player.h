#pragma once

#include "platform/audio/source.h"

/// A sound that is asked for by name.
struct AudioItem {
    std::string name;
    float volume = 1;
    float MinTimeBetweenCall = 0;
    bool loop = false;
    List<Shared<audio::Sound>> clip;  ///< One is drawn each time.
    float lastTimePlayed = 0;

    DESCRIBED_DATA(AudioItem);
};

/// The scene's list of named sounds.
class AudioPlayer : public Component {
public:
    List<AudioItem> AudioList;
    Ref<audio::Source> source;
    float musicVolume = 1;
    float sfxVolume = 1;

    void playSFX(const std::string& name);
    void playSFXAtPosition(const std::string& name, Vec3 position, const Ref<Object>& parent);
    void playMusic(const std::string& name);

private:
    void onCreate() override;
    /// The items of that name; logs when there is none.
    std::vector<AudioItem*> itemsNamed(const std::string& name);

    DESCRIBED(AudioPlayer);
};

/// Reaches the scene's audio player. Without one, and for the name "", nothing is played.
struct GlobalAudioPlayer {
    static inline Ref<AudioPlayer> audioPlayer;

    static void PlaySFX(const std::string& name);
    static void PlaySFXAtPosition(const std::string& name, Vec3 position, const Ref<Object>& parent = {});
    static void PlayMusic(const std::string& name);
};

/// Plays a named sound from its object when it starts.
class PlaySFXOnStart : public Component {
public:
    std::string sfx;

private:
    void onStart() override { GlobalAudioPlayer::PlaySFXAtPosition(sfx, object().position(), object()); }

    DESCRIBED(PlaySFXOnStart);
};

/// Plays one of its clips each time it is shown.
class SFX_Play : public Component {
public:
    List<Shared<audio::Sound>> Sounds;
    Ref<audio::Source> SFX_Source;

private:
    void onEnable() override;

    DESCRIBED(SFX_Play);
};

namespace fight {

Shared<audio::Sound> anyOf(const List<Shared<audio::Sound>>& clips);
/// Makes it the source's clip and plays it.
void playClip(audio::Source& source, const Shared<audio::Sound>& clip);

}  // namespace fight
