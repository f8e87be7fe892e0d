/*
 * Shakes the main camera and slows the game for a moment, each as a routine on a component beside
 * that camera. The free functions find the component and start it.
 */
#include "fight/camera/camera_effects.h"

#include "fight/level/game_settings.h"
#include "platform/render/camera.h"

namespace {

float randomSign() { return rng::range(0, 2) == 0 ? -1.0f : 1.0f; }

template <class Effect>
Ref<Effect> onMainCamera() {
    const Ref<render::Camera> camera = render::Camera::main();
    return camera ? camera->sibling<Effect>() : nullptr;
}

}  // namespace

COMPONENT(CamShake, Component) {
    FIELDS(camShakeX, camShakeY, camShakeZ, multiplier, randomize, time);
    OPERATIONS(Shake);
}

Routine CamShake::shake(float scale) {
    // Drawn once, so an axis keeps its side for the whole shake.
    const Vec3 signs{randomSign(), randomSign(), randomSign()};
    // The step is divided by `time`: at 0.5 the curves are read from 0 to 0.5 within 0.25 seconds.
    for (float t = 0; t < time; t += timing::delta() / time) {
        const Vec3 offset = Vec3(camShakeX.at(t), camShakeY.at(t), camShakeZ.at(t)) * scale;
        object().setLocalPosition(randomize ? offset * signs : offset);
        co_await until::nextFrame();
    }
    object().setLocalPosition({});
}

COMPONENT(CamSlowMotionDelay, Component) {
    FIELDS(slowMotionTimeScale);
    OPERATIONS(StartSlowMotionDelay);
}

void CamSlowMotionDelay::StartSlowMotionDelay(float seconds) {
    // Otherwise an earlier wait would end first and restore the speed in the middle of the new
    // slowdown.
    stopAllRoutines();
    startRoutine(slowMotion(seconds));
}

Routine CamSlowMotionDelay::slowMotion(float seconds) const {
    timing::setScale(slowMotionTimeScale);
    // Real time, because at a scale of 0.2 one second of game time would last five.
    co_await until::realSeconds(seconds);
    const Ref<GameSettings> chosen = GameSettings::load();
    timing::setScale(chosen ? chosen->timeScale : 1);
}

void fight::shakeCamera(float scale) {
    if (const auto shaker = onMainCamera<CamShake>()) shaker->Shake(scale);
}

bool fight::startSlowMotion(float seconds) {
    const auto slower = onMainCamera<CamSlowMotionDelay>();
    if (slower) slower->StartSlowMotionDelay(seconds);
    return static_cast<bool>(slower);
}
