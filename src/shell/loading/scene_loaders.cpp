/*
 * Opens scenes after a wait, either in the background behind a slider or by a plain load once a
 * delay is over. The background load is a routine that steps its slider each frame and holds the
 * scene back until slider and load are both far enough. The plain loads use delayed calls, apart
 * from one that compares the game time each frame to fill an image.
 */
#include "shell/loading/scene_loaders.h"

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progress/modes.h"

namespace {

constexpr float kBackgroundLoadDelay = 0.5f;
constexpr float kReadyProgress = 0.9f;
constexpr float kTimedLoadDelay = 6;
constexpr float kNeverAgain = 10000;

}  // namespace

COMPONENT(LoadingTN, Component) {
    FIELDS(Next_Scene, slider, displayText, Speed);
    OPERATIONS(Waitloading, LoadingWait);
}

void LoadingTN::onStart() { callAfter(kBackgroundLoadDelay, &LoadingTN::Waitloading); }

void LoadingTN::Waitloading() { startRoutine(load()); }

Routine LoadingTN::load() {
    co_await until::nextFrame();
    const auto loading = scenes::loadInBackground(Next_Scene);
    // Held back before the first wait, or a quick load could open the scene while the bar is still
    // filling.
    loading->mayActivate = false;
    while (!loading->done) {
        slider->setValue(slider->currentValue() + Speed);
        // Either side can be the slower: a load at 0.9 waits for the slider to reach 1, and a full
        // slider waits for the load.
        const bool ready = loading->progress >= kReadyProgress && slider->currentValue() >= 1;
        displayText->setText(ready ? "Done" : text::percent(slider->currentValue()));
        loading->mayActivate = ready;
        co_await until::nextFrame();
    }
}

COMPONENT(Loading, Component) {
    FIELDS(Next_Scene, Fight, slider, displayText, Asyn, AD, Call, AD_wala, Speed, val, check);
    OPERATIONS(ActiveScene);
}

void Loading::onEnable() { callAfter(kTimedLoadDelay, &Loading::ActiveScene); }

COMPONENT(LoadingScene, Component) { FIELDS(Next_Scene, loadingDelay, progressBar, timeTrack, isLoading); }

void LoadingScene::onStart() { timeTrack = timing::now() + loadingDelay; }

void LoadingScene::onFrame() {
    if (isLoading) return;
    // The share of the delay gone by, so that the bar starts empty however long the game has run.
    const float left = timeTrack - timing::now();
    // With a delay of 10 and 4 seconds left this gives 1 - 0.4 = 0.6. A delay of 0 counts as full
    // instead of dividing by zero.
    progressBar->setFillAmount(loadingDelay > 0 ? 1 - left / loadingDelay : 1);
    if (left >= 0) return;
    isLoading = true;
    timeTrack = kNeverAgain;
    scenes::load(Next_Scene);
}

COMPONENT(Load_Text, Component) {
    FIELDS(Ele, timeR, _Next, AD, Fight);
    OPERATIONS(call);
}

void Load_Text::onEnable() {
    if (Ele) {
        // The comparison serves as the index: false picks `AD`, true picks `Fight`.
        showOnly({AD, Fight}, progress::currentMode() == progress::GameMode::Fight);
    } else {
        callAfter(static_cast<float>(timeR), &Load_Text::call);
    }
}
