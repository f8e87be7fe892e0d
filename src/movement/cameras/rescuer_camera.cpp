#include "movement/cameras/rescuer_camera.h"

#include "movement/rescuer_source.h"

namespace {
constexpr float kRescueDistance = 3;
constexpr float kStuntDistance = 4;
constexpr float kStuntViewAngle = -27;
}  // namespace

COMPONENT(ThirdPersonOrbitCamBasic, OrbitCamera) {
    FIELDS(Follow, Rescue, target, distance, height, rotationDamping, heightDamping);
}

void ThirdPersonOrbitCamBasic::onCreate() {
    tpocb = this;
    OrbitCamera::onCreate();
}

void ThirdPersonOrbitCamBasic::onStart() {
    distance = RescuerSource::isStuntMode() ? kStuntDistance : kRescueDistance;
    const Ref<RescuerSource> source = RescuerSource::ofMode();
    if (source && source->rescuer()) player = source->rescuer();
    settle();
}

void ThirdPersonOrbitCamBasic::onLateFrame() {
    if (Rescue && target) {
        trailTarget();
    } else {
        OrbitCamera::onLateFrame();
    }
    if (Follow && player) player->setRotation(object().rotation());
}

void ThirdPersonOrbitCamBasic::trailTarget() {
    const float seconds = timing::delta();
    const Vec3 focus = target->position();
    const float yaw = math::lerpAngle(object().eulerAngles().y, target->eulerAngles().y, rotationDamping * seconds);
    Vec3 position = focus - math::euler(0, yaw, 0) * math::kForward * distance;
    position.y = math::lerp(object().position().y, focus.y + height, heightDamping * seconds);
    object().setPosition(position);
    object().lookAt(focus);
    if (RescuerSource::isStuntMode()) angleV = kStuntViewAngle;
}
