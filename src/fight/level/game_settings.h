#pragma once

#include "platform/core/component.h"

namespace render {
class Texture;
}

/// The fight game's own settings, which the template "GameSettings" carries.
class GameSettings : public Component {
public:
    /// Absent when there is no such template.
    static Ref<GameSettings> load();

    float timeScale = 1;
    int framerate = 60;  ///< The most pictures a second.
    bool showFPSCounter = false;
    float MusicVolume = 0.7f;
    float SFXVolume = 0.9f;

    DESCRIBED(GameSettings);
};

/// A level that has a scene of its own.
struct LevelData {
    std::string levelTitle;
    Shared<render::Texture> levelSprite;
    std::string sceneToLoad;
    int levelId = 0;

    DESCRIBED_DATA(LevelData);
};

/// What the character and level lists hand to the next scene.
struct GlobalGameSettings {
    static inline Ref<Object> Player1Prefab;
    static inline ClassWide<List<::LevelData>> LevelData;
    static inline ClassWide<int> currentLevelId;
};

/// Applies the settings, and creates whichever of the audio player, input, screens and camera the scene lacks.
class LevelInit : public Component {
public:
    std::string LevelMusic = "Music";
    std::string showMenuAtStart;
    bool playMusic = true;  ///< Only together with `createAudioPlayer`.
    bool createInputManager = false;
    bool createUI = false;
    bool createAudioPlayer = false;
    bool createGameCamera = false;
    Ref<Object> audioplayer;  ///< The one it created.
    Ref<GameSettings> settings;

    void PlayMusic();

private:
    void onCreate() override;

    DESCRIBED(LevelInit);
};
