/*
 * Shows and hides screens by name and fades a covering picture over them. ShowMenu hides the other
 * screens if asked, shows the entries whose name matches, lets setTouchControls bring the
 * on-screen controls into line, and then starts the fade. The fade is a routine that runs on over
 * later frames, so ShowMenu returns before the picture has cleared.
 */
#include "fight/screens/screen_manager.h"

#include "fight/input/input_manager.h"

namespace {

constexpr auto kTouchControls = "TouchScreenControls";
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeInDelay = 0.3f;

}  // namespace

COMPONENT(UIFader, Component) {
    FIELDS(img);
    OPERATIONS(Fade);
}

void UIFader::Fade(FADE direction, float duration, float delay) {
    if (img) startRoutine(fade(direction == FADE::FadeOut, duration, delay));
}

Routine UIFader::fade(bool cover, float duration, float delay) {
    co_await until::seconds(delay);
    const float end = cover ? 1 : 0;
    img->setEnabled(true);
    // With a duration of 0.5 and frames of 0.02 seconds, t grows by 0.04 a frame, so the fade
    // takes about 25 frames.
    for (float t = 0; t < 1; t += timing::delta() / duration) {
        img->color.a = math::lerp(1 - end, end, t);
        co_await until::nextFrame();
    }
    // The loop ends without drawing t = 1, so the exact end value is set here.
    img->color.a = end;
    img->setEnabled(cover);
}

RECORD(UI_Screen) { FIELDS(UI_Name, UI_Gameobject, showTouchControls); }

COMPONENT(UIManager, Component) {
    FIELDS(UI_fader, UIMenus);
    OPERATIONS(ShowMenu, CloseMenu, DisableAllScreens);
}

void UIManager::ShowMenu(const std::string& name, bool disableAllScreens) {
    if (disableAllScreens) DisableAllScreens();
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Name != name) continue;
        if (screen.UI_Gameobject) {
            show(screen.UI_Gameobject);
            setTouchControls(screen);
        } else {
            logging::info("no menu found with name: {}", name);
        }
    }
    if (!UI_fader) return;
    show(UI_fader->object());
    UI_fader->Fade(FADE::FadeIn, kFadeInSeconds, kFadeInDelay);
}

void UIManager::setTouchControls(const UI_Screen& screen) {
    const Ref<InputManager> input = InputManager::instance;
    // The name test also ends the recursion: the ShowMenu call below comes back here with the
    // controls' own entry.
    if (screen.UI_Name == kTouchControls || !input || input->inputType != INPUTTYPE::TOUCHSCREEN) return;
    if (screen.showTouchControls) {
        ShowMenu(kTouchControls, false);
    } else {
        CloseMenu(kTouchControls);
    }
}

void UIManager::CloseMenu(const std::string& name) {
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Name == name) hide(screen.UI_Gameobject);
    }
}

void UIManager::DisableAllScreens() {
    for (const UI_Screen& screen : UIMenus) {
        if (!screen.UI_Gameobject) logging::info("Null ref found in UI with name: {}", screen.UI_Name);
        hide(screen.UI_Gameobject);
    }
}
