/*
 * Shows films outside a level in two ways. `ForCutScenes` keeps its choice in the settings, so
 * that it outlives the reload that shows it. `CutScenesHandler` keeps a live copy and a counter,
 * and `NextCutScene`, carried by a film, asks it for the next.
 */
#include "rescue/films/viewer.h"

#include <algorithm>

#include "platform/services/settings.h"
#include "rescue/films/direction.h"

COMPONENT(ForCutScenes, Component) {
    FIELDS(cutScenes);
    OPERATIONS(Previous, Next);
}
COMPONENT(CutScenesHandler, Component) {
    FIELDS(cutScenes, currentScene, cutSceneCounter);
    OPERATIONS(InstantiateCutScenes);
}
COMPONENT(NextCutScene, Component) { FIELDS(seconds); }

namespace {

constexpr const char* kShownFilm = "CutScenes";
constexpr int kLastFilm = 4;

void switchTo(int film) {
    settings::setInt(kShownFilm, film);
    scenes::reload();
}

/// The stored choice; a save that holds something else shows the nearest film.
int shownFilm() { return std::clamp(settings::getInt(kShownFilm), 0, kLastFilm); }

}  // namespace

void ForCutScenes::onStart() {
    timing::setScale(films::kFastForward);
    show(cutScenes[shownFilm()]);
}

void ForCutScenes::Previous() {
    // Works from the clamped number: a stored 9 counts as 4, so this goes to 3. At film 0 nothing
    // is reloaded.
    if (const int film = shownFilm(); film > 0) switchTo(film - 1);
}

void ForCutScenes::Next() {
    if (const int film = shownFilm(); film < kLastFilm) switchTo(film + 1);
}

void CutScenesHandler::onEnable() {
    cutSceneCounter = 0;
    InstantiateCutScenes();
}

void CutScenesHandler::InstantiateCutScenes() {
    destroy(currentScene);
    currentScene = spawn(cutScenes[cutSceneCounter]);
    // Wraps round: with three templates the counter runs 0, 1, 2, 0.
    cutSceneCounter = (cutSceneCounter + 1) % cutScenes.count();
}

void NextCutScene::LoadNext() { scenes::findFirst<CutScenesHandler>()->InstantiateCutScenes(); }
