/*
 * Runs two slideshows, each as a routine begun at start that waits between its panels or pictures.
 */
#include "shell/menu/slideshows.h"

#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace {

constexpr float kPanelSeconds = 3;
constexpr float kBackgroundSeconds = 5;

}  // namespace

COMPONENT(MenuPanelsHandler, Component) { FIELDS(panels); }

void MenuPanelsHandler::onStart() { startRoutine(play()); }

Routine MenuPanelsHandler::play() {
    // An empty list must end the routine, since the loop would otherwise turn without ever
    // waiting.
    while (!panels.empty()) {
        for (int i = 0; i < panels.count(); ++i) {
            show(panels[i]);
            co_await until::seconds(kPanelSeconds);
        }
        hideAll(panels);
    }
}

COMPONENT(ChangeBg, Component) { FIELDS(sourceImg, bg); }

void ChangeBg::onStart() { startRoutine(play()); }

Routine ChangeBg::play() {
    // On an empty list `has(0)` fails before the remainder could divide by zero. With 3 pictures
    // the index goes 0, 1, 2, 0.
    for (int i = 0; bg.has(i); i = (i + 1) % bg.count()) {
        sourceImg->picture = bg[i];
        co_await until::seconds(kBackgroundSeconds);
    }
}
