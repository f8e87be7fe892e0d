/*
 * Plays named sounds on the shared source of the scene's player, as separate voices placed in the
 * scene, or as looping music on an object of its own. A request looks its name up in the player's
 * list, where several items may share a name. Callers elsewhere use the static functions, which do
 * nothing until a player has entered itself in the global reference on creation. Two small
 * components start sounds by themselves, one through that reference and one straight from its own
 * clips.
 */
#include "fight/sound/audio_player.h"

#include "fight/level/game_settings.h"
#include "fight/level/helpers.h"

namespace {

constexpr float kFullVolumeDistance = 4;

}  // namespace

Shared<audio::Sound> fight::anyOf(const List<Shared<audio::Sound>>& clips) {
    // The list must hold at least one clip, as an empty one has no valid index.
    return clips[rng::range(0, clips.count())];
}

void fight::playClip(audio::Source& source, const Shared<audio::Sound>& clip) {
    source.clip = clip;
    source.play();
}

RECORD(AudioItem) { FIELDS(name, volume, MinTimeBetweenCall, loop, clip, lastTimePlayed); }

COMPONENT(AudioPlayer, Component) {
    FIELDS(AudioList, source, musicVolume, sfxVolume);
    OPERATIONS(playSFX, playMusic);
}

void AudioPlayer::onCreate() {
    GlobalAudioPlayer::audioPlayer = this;
    source = sibling<audio::Source>();
    // Without stored settings the volumes keep the values of their fields.
    if (const Ref<GameSettings> chosen = GameSettings::load()) {
        musicVolume = chosen->MusicVolume;
        sfxVolume = chosen->SFXVolume;
    }
}

std::vector<AudioItem*> AudioPlayer::itemsNamed(const std::string& name) {
    // Pointers into AudioList rather than copies, so that playSFXAtPosition can stamp the play
    // time on the stored item.
    std::vector<AudioItem*> items;
    for (AudioItem& item : AudioList) {
        if (item.name == name) items.push_back(&item);
    }
    if (items.empty()) logging::info("no sfx found with name: {}", name);
    return items;
}

void AudioPlayer::playSFX(const std::string& name) {
    for (const AudioItem* item : itemsNamed(name)) {
        source->playOneShot(fight::anyOf(item->clip));
        source->volume = sfxVolume * item->volume;
        source->loop = item->loop;
    }
}

void AudioPlayer::playSFXAtPosition(const std::string& name, Vec3 position, const Ref<Object>& parent) {
    for (AudioItem* item : itemsNamed(name)) {
        // With a minimum of 0.5 and a last play at 10.0, a call at 10.3 is dropped and one at 10.5
        // plays.
        if (timing::now() - item->lastTimePlayed < item->MinTimeBetweenCall) return;
        item->lastTimePlayed = timing::now();
        const Shared<audio::Sound> clip = fight::anyOf(item->clip);
        const Ref<Object> voice = Object::create(name, parent);
        voice->setPosition(position);
        voice->add<audio::Source>([&](audio::Source& made) {
            made.clip = clip;
            made.spatialBlend = 1;
            made.minDistance = kFullVolumeDistance;
            made.volume = item->volume * sfxVolume;
            // Sharing the player's group sends the voice through the same mixer channel as the
            // other effects.
            made.group = source->group;
            made.loop = item->loop;
        });
        // A one-time voice is removed after the length of its clip; a looping one has no end, so
        // it gets no lifetime.
        if (!item->loop) voice->add<TimeToLive>()->LifeTime = clip->length();
    }
}

void AudioPlayer::playMusic(const std::string& name) {
    const Ref<audio::Source> music = Object::create("Music")->add<audio::Source>();
    for (const AudioItem* item : itemsNamed(name)) {
        music->loop = true;
        music->volume = item->volume * musicVolume;
        // Music takes the first clip instead of a random one, so the item needs at least one.
        fight::playClip(*music, item->clip[0]);
    }
}

void GlobalAudioPlayer::PlaySFX(const std::string& name) {
    if (audioPlayer && !name.empty()) audioPlayer->playSFX(name);
}

void GlobalAudioPlayer::PlaySFXAtPosition(const std::string& name, Vec3 position, const Ref<Object>& parent) {
    if (!audioPlayer || name.empty()) return;
    // Without a parent the voice goes under the root of the player's own object.
    audioPlayer->playSFXAtPosition(name, position, parent ? parent : audioPlayer->object().root());
}

void GlobalAudioPlayer::PlayMusic(const std::string& name) {
    if (audioPlayer) audioPlayer->playMusic(name);
}

COMPONENT(PlaySFXOnStart, Component) { FIELDS(sfx); }

COMPONENT(SFX_Play, Component) { FIELDS(Sounds, SFX_Source); }

void SFX_Play::onEnable() { fight::playClip(*SFX_Source, fight::anyOf(Sounds)); }
