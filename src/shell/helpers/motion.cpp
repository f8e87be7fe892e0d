/*
 * Moves or blinks objects by frame and by timer: it turns them, aims them at the player, attaches
 * a camera to an animated object and flashes a light. Turning and aiming run every frame, while
 * the blink is two methods that each schedule the other until the object is disabled.
 */
#include "shell/helpers/motion.h"

#include "platform/render/light.h"

namespace {

constexpr float kBulletRoll = 3;
constexpr float kBlinkSeconds = 0.5f;
/// By `Rotation::RotationAxis`.
constexpr std::array<Vec3, 7> kAxes{{{1, 1, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

}  // namespace

COMPONENT(Rotation, Component) { FIELDS(axis, speedRot); }

void Rotation::onFrame() {
    // A value outside the table falls back to entry 0, which turns about all three axes.
    const auto index = static_cast<std::size_t>(axis);
    object().rotate(kAxes.at(index < kAxes.size() ? index : 0) * speedRot * timing::delta());
}

COMPONENT(RotateBullet, Component) {}

void RotateBullet::onFrame() { object().rotate({0, 0, kBulletRoll}); }

COMPONENT(LookPlayer, Component) { FIELDS(player); }

void LookPlayer::onFrame() {
    if (player) object().lookAt(player->position());
}

COMPONENT(CameraAnimation, Component) {
    FIELDS(ThisCamera);
    OPERATIONS(CameraAnim);
}

void CameraAnimation::CameraAnim() {
    ThisCamera->setPoseOf(object());
    ThisCamera->setParent(object());
}

COMPONENT(LightOnOff, Component) {
    FIELDS(light);
    OPERATIONS(LightOn, LightOff);
}

void LightOnOff::onEnable() {
    light = sibling<render::Light>();
    LightOn();
}

// Breaks the chain of calls; otherwise the next enable would start a second chain beside it.
void LightOnOff::onDisable() { cancelAllCalls(); }

void LightOnOff::LightOn() {
    light->setEnabled(true);
    callAfter(kBlinkSeconds, &LightOnOff::LightOff);
}

void LightOnOff::LightOff() {
    light->setEnabled(false);
    callAfter(kBlinkSeconds, &LightOnOff::LightOn);
}
