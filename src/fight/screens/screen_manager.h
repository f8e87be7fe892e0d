#pragma once

#include "platform/ui/image.h"

/// `FadeIn` goes from covered to clear.
enum class FADE { FadeIn, FadeOut };

/// Fades the whole screen in or out.
class UIFader : public Component {
public:
    Ref<ui::Image> img;

    void Fade(FADE direction, float duration, float delay);

private:
    Routine fade(bool cover, float duration, float delay);

    DESCRIBED(UIFader);
};

/// A screen with a name.
struct UI_Screen {
    std::string UI_Name;
    Ref<Object> UI_Gameobject;
    bool showTouchControls = false;

    DESCRIBED_DATA(UI_Screen);
};

/// Shows and hides screens by name, fading in after each change.
class UIManager : public Component {
public:
    Ref<UIFader> UI_fader;
    List<UI_Screen> UIMenus;

    /// Shows the screen, alone unless told to leave the others.
    void ShowMenu(const std::string& name, bool disableAllScreens = true);
    void CloseMenu(const std::string& name);
    void DisableAllScreens();

private:
    void setTouchControls(const UI_Screen& screen);

    DESCRIBED(UIManager);
};
