/*
 * Prepares a level when its scene comes up. LevelInit loads the settings template, applies its
 * time scale and picture rate, then spawns the helper objects that are both asked for and lacking.
 * The music call and the opening menu stand last in onCreate, because they rely on the audio
 * player and the screens being there.
 */
#include "fight/level/game_settings.h"

#include "fight/camera/follow_camera.h"
#include "fight/input/input_manager.h"
#include "fight/screens/screen_manager.h"
#include "fight/sound/audio_player.h"
#include "platform/core/pacing.h"
#include "platform/render/texture.h"

namespace {

constexpr float kMusicDelay = 1;

template <class Part>
Ref<Object> createIfLacking(bool wanted, const char* templateName) {
    // Null covers both "not wanted" and "already there", so a scene that brings its own audio
    // player leaves audioplayer null.
    if (!wanted || scenes::findFirst<Part>()) return nullptr;
    return spawn(scenes::loadTemplate(templateName), {}, math::kNoRotation);
}

}  // namespace

COMPONENT(GameSettings, Component) { FIELDS(timeScale, framerate, showFPSCounter, MusicVolume, SFXVolume); }

Ref<GameSettings> GameSettings::load() {
    const Ref<Object> holder = scenes::loadTemplate("GameSettings");
    return holder ? holder->get<GameSettings>() : nullptr;
}

RECORD(LevelData) { FIELDS(levelTitle, levelSprite, sceneToLoad, levelId); }

COMPONENT(LevelInit, Component) {
    FIELDS(LevelMusic, showMenuAtStart, playMusic, createInputManager, createUI, createAudioPlayer, createGameCamera);
    FIELDS(audioplayer, settings);
    OPERATIONS(PlayMusic);
}

void LevelInit::onCreate() {
    settings = GameSettings::load();
    if (settings) {
        timing::setScale(settings->timeScale);
        pacing::setTargetRate(settings->framerate);
    }
    audioplayer = createIfLacking<AudioPlayer>(createAudioPlayer, "AudioPlayer");
    createIfLacking<InputManager>(createInputManager, "InputManager");
    createIfLacking<UIManager>(createUI, "UI");
    createIfLacking<CameraFollowVq>(createGameCamera, "GameCamera");
    // Tests the flag, not the result of the spawn, so music also starts on a player that the scene
    // already had.
    if (playMusic && createAudioPlayer) callAfter(kMusicDelay, &LevelInit::PlayMusic);
    // A menu name needs a UIManager, from the scene or from the line above.
    if (!showMenuAtStart.empty()) scenes::findFirst<UIManager>()->ShowMenu(showMenuAtStart);
}

void LevelInit::PlayMusic() { GlobalAudioPlayer::PlayMusic(LevelMusic); }
