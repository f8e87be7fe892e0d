#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// Fades its object's image away.
class UISpriteFade : public Component {
public:
    float Delay = 0;
    float fadeTime = 1;
    bool destroyAtFadeEnd = false;
    Ref<ui::Image> image;

private:
    void onStart() override { startRoutine(fade()); }
    Routine fade();

    DESCRIBED(UISpriteFade);
};

/// Blinks a button's text for a moment.
class ButtonFlicker : public Component {
public:
    Ref<ui::Text> buttonText;
    float flickerDuration = 1;
    float flickerSpeed = 30;  ///< Radians a second.

    void StartButtonFlicker() { startRoutine(flicker()); }

private:
    void onDisable() override;
    Routine flicker();

    DESCRIBED(ButtonFlicker);
};

/// Blinks objects away, faster and faster.
class FlickerEffect : public Component {
public:
    float pauzeBeforeStart = 1;
    float Duration = 2;
    float flickerSpeedStart = 15;  ///< Radians a second.
    float flickerSpeedEnd = 35;
    List<Ref<Object>> GFX;
    bool DestroyOnFinish = false;

private:
    void onStart() override { startRoutine(flicker()); }
    Routine flicker();

    DESCRIBED(FlickerEffect);
};
