/*
 * Prepares a scene as its components start or are enabled: it keeps an object across loads, copies
 * a template, shows the surroundings and sets the orientation through one shared helper.
 */
#include "shell/launch/scene_setup.h"

#include "platform/services/device.h"

namespace {

void turnScreen(bool portrait) {
    device::setOrientation(portrait ? device::Orientation::Portrait : device::Orientation::LandscapeLeft);
    logging::info("Screen {}", portrait ? "Portrait" : "Landscape");
}

}  // namespace

COMPONENT(DontDestroy, Component) {}

void DontDestroy::onStart() { scenes::keep(object()); }

COMPONENT(Start_Scene, Component) { FIELDS(Obj); }

void Start_Scene::onEnable() {
    if (Obj) spawn(Obj);
}

COMPONENT(SceneOn, Component) { FIELDS(Active, Env, Off_S, Portrait); }

void SceneOn::onEnable() {
    if (Active) show(Env);
    // This return also skips the keep-awake request below.
    if (Off_S) {
        logging::info("Screen already set");
        return;
    }
    turnScreen(Portrait);
    device::keepAwake(true);
}

COMPONENT(Setting_Screen, Component) {
    FIELDS(Portrait, Coin);
    OPERATIONS(Screen_Set);
}

void Setting_Screen::onCreate() { seTsc = this; }

void Setting_Screen::onEnable() { Screen_Set(); }

// Reads the flag anew, so a changed `Portrait` takes effect at the next call.
void Setting_Screen::Screen_Set() { turnScreen(Portrait); }
