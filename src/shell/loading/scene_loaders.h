#pragma once

#include "platform/core/component.h"

namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

/// Loads a scene in the background and opens it once its bar is full.
class LoadingTN : public Component {
public:
    std::string Next_Scene;
    Ref<ui::Slider> slider;
    Ref<ui::Text> displayText;
    float Speed = 0;  ///< Added to the bar each frame.

    void Waitloading();
    void LoadingWait() { Waitloading(); }

private:
    void onStart() override;
    Routine load();

    DESCRIBED(LoadingTN);
};

/// Loads a scene six seconds after it is enabled.
class Loading : public Component {
public:
    std::string Next_Scene;

    // These have no effect.
    bool Fight = false;
    Ref<ui::Slider> slider;
    Ref<ui::Text> displayText;
    bool Asyn = false;
    bool AD = false;
    bool Call = false;
    Ref<Object> AD_wala;
    float Speed = 100;
    float val = 0;
    bool check = false;

    void ActiveScene() { scenes::load(Next_Scene); }

private:
    void onEnable() override;

    DESCRIBED(Loading);
};

/// Fills an image over a delay, then loads a scene.
class LoadingScene : public Component {
public:
    std::string Next_Scene = "GamePlay";  ///< The city game unless the scene says otherwise.
    float loadingDelay = 10;
    Ref<ui::Image> progressBar;
    float timeTrack = 0;  ///< The game time at which it loads.
    bool isLoading = false;

private:
    void onStart() override;
    void onFrame() override;

    DESCRIBED(LoadingScene);
};

/// Loads a scene after a delay; or, with `Ele`, shows the loading text that suits the mode.
class Load_Text : public Component {
public:
    bool Ele = false;
    int timeR = 0;
    std::string _Next;
    Ref<Object> AD;     ///< The text of the other modes.
    Ref<Object> Fight;  ///< The text of the fight mode.

    void call() { scenes::load(_Next); }

private:
    void onEnable() override;

    DESCRIBED(Load_Text);
};
