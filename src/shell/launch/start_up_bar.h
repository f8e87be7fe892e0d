#pragma once

#include "platform/core/component.h"

namespace ui {
class Slider;
}

/// The boot screen: moves on to the splash without waiting for the network.
class StartUp_Net : public Component {
    void onEnable() override;
    void onFrame() override;
    void _Next();

    DESCRIBED(StartUp_Net);
};

/// Loads a scene some time after it is enabled.
class Start_UP : public Component {
public:
    std::string Next_Scene;
    float timeR = 0;

private:
    void onEnable() override;
    void _Next();

    DESCRIBED(Start_UP);
};

/// Fills a bar for 3.6 s, then loads a scene.
class LoadNew : public Component {
public:
    std::string Next_Scene;
    Ref<ui::Slider> slider;

private:
    void onEnable() override;
    void onFrame() override;

    DESCRIBED(LoadNew);
};

/// Shows a slider's value as a percentage in its own text.
class slider_Bar : public Component {
public:
    Ref<ui::Slider> slider;

private:
    void onPhysicsStep() override;

    DESCRIBED(slider_Bar);
};
