#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/ui/text.h"

/// A damage number, which hides itself shortly after it is shown.
class HitsHandler : public Component {
public:
    Ref<anim::Animator> Anim;
    Ref<ui::Text> MyText;

    void OffText() { hide(object()); }

private:
    void onEnable() override;

    DESCRIBED(HitsHandler);
};

/// Counts the hits that follow each other closely, and hides itself when they stop.
class HitsCounter : public Component {
public:
    static constexpr float kShownSeconds = 3;

    int TotalHits = 0;
    Ref<ui::Text> Hits;
    Ref<ui::Text> Description;
    float OffTime = kShownSeconds;
    Ref<anim::Animator> HitAnimator;
    Ref<audio::Source> HitSounds;
    Shared<audio::Sound> First;
    Shared<audio::Sound> AwesomHits;
    Shared<audio::Sound> GreatHits;
    Shared<audio::Sound> Wao;
    float punchScale = 0;  ///< Has no effect.

    void SetHits();
    void OffTimeReset() { OffTime = kShownSeconds; }

private:
    void onEnable() override { TotalHits = 0; }
    void onDisable() override;
    void onFrame() override;

    DESCRIBED(HitsCounter);
};
