#pragma once

#include "platform/core/component.h"

namespace render {
class Texture;
}

/// Lights the segments of a level's solution, its children, one after another until the next press.
class Hint : public Component {
public:
    static constexpr const char* kButtonName = "Hint-Button";

    List<Ref<Object>> hints;  ///< This object, then the segments.
    int numHints = 0;
    int counter = 1;    ///< The segment being revealed.
    bool show = false;  ///< Revealing is under way.
    float timer = 0;
    float timeStep = 0.1f;
    Color hintColor = colors::kWhite.withAlpha(0.65f);

    // These have no effect.
    Shared<render::Texture> hintImage1;
    Shared<render::Texture> hintImage2;
    Shared<render::Texture> hintImage3;
    List<Ref<Object>> hintPath;

    /// Spends a hint, if one is left.
    void ShowHint();
    void ShowHintPath();
    void showPath();
    void Reset();

private:
    void onStart() override;
    void onFrame() override;

    DESCRIBED(Hint);
};

/// A help overlay of the first levels, which any press closes. One that follows pauses the game until then.
class helpNext : public Component {
public:
    static constexpr int kHelpedLevels = 3;

    Ref<Object> NextHelp;

    void nextHelp();
    void unscale() { timing::setScale(1); }
    void off();

private:
    void onFrame() override;

    DESCRIBED(helpNext);
};
