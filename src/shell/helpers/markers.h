#pragma once

#include "platform/core/component.h"

/// Finds the child that holds a vehicle's sounds.
class AllAudioSources : public Component {
public:
    Ref<Object> source;

private:
    void onStart() override;

    DESCRIBED(AllAudioSources);
};

/// Marks the holder of a scene's effects.
class EffectsController : public Component {
public:
    List<Ref<Object>> effects;

    DESCRIBED(EffectsController);
};

/// Marks the on-screen controls that all forms share.
class CommonOnScreenControl : public Component {
    DESCRIBED(CommonOnScreenControl);
};

/// Marks an area of the interface.
class UiDetection : public Component {
    DESCRIBED(UiDetection);
};

/// Marks a panel that explains an offer.
class AdInstructionPanel : public Component {
    DESCRIBED(AdInstructionPanel);
};

/// Marks a panel that lies near the banner.
class BannerOffOn : public Component {
    DESCRIBED(BannerOffOn);
};

/// Marks the root of a scene's interface.
class UiTools : public Component {
    DESCRIBED(UiTools);
};
