#include "movement/cameras/rescuer_camera.h"

#include <cmath>

#include "movement/behaviours/behaviour_manager.h"
#include "movement/rescuer_source.h"
#include "platform/input/input.h"

namespace {
constexpr float kRescueDistance = 3;
constexpr float kStuntDistance = 4;
constexpr float kStuntViewAngle = -27;
/// Seconds after a look before it starts to come round, so that a look ahead is not undone at once.
constexpr float kLookPause = 1.2f;
/// Degrees a second that it comes round with a walker who goes across the view; less as he goes more nearly away.
/// One who comes towards it is left to do so.
constexpr float kSwingSpeed = 60;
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
        swingBehindWalker();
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

void ThirdPersonOrbitCamBasic::swingBehindWalker() {
    const float seconds = timing::delta();
    if (input::buttonHeld("Look") || input::axis("Mouse X") != 0 || input::axis("Mouse Y") != 0) {
        sinceLook_ = 0;
        return;
    }
    sinceLook_ += seconds;
    const Ref<BehaviourManager> walker = player ? player->get<BehaviourManager>() : nullptr;
    if (sinceLook_ < kLookPause || !walker || !walker->IsMoving()) return;
    const float apart = math::deltaAngle(angleH, player->eulerAngles().y);
    angleH += kSwingSpeed * std::sin(apart * math::kDegToRad) * seconds;
}
