/*
 * Leaves a loading scene in one of two ways: by a single delayed call when NextMove is set, or by
 * a bar that onFrame() fills until Next_Scene loads.
 */
#include "fight/menu/loading_screen.h"

#include "fight/sound/sound_manager.h"

namespace {

constexpr float kSeconds = 4;
constexpr int kSecondScene = 1;

}  // namespace

COMPONENT(LoadingVq, Component) {
    FIELDS(NextMove, SetBgSound, Next_Scene, Obj, slider, displayText, Speed, currentValue, check);
}

void LoadingVq::onEnable() {
    slider->setValue(0);
    timing::setScale(1);
    if (const auto sounds = SoundManagerVq::Instance; sounds && SetBgSound) sounds->SetBgSound(sounds->LoadingClip);
    if (NextMove) callAfter(kSeconds, [] { scenes::load(kSecondScene); });
}

void LoadingVq::onFrame() {
    if (NextMove) return;
    // On a bar from 0 to 1, a frame of 0.04 seconds adds 0.01.
    slider->setValue(slider->currentValue() + timing::delta() / kSeconds);
    if (slider->fraction() < 1) return;
    hideAll(Obj);
    scenes::load(Next_Scene);
    logging::info("Scene Loding Call");
}
