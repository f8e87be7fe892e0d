#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/performer.h"
#include "platform/render/camera.h"
#include "platform/render/stage.h"

SYSTEM(anim::AnimationSystem);

namespace anim {
namespace {

constexpr float kNear = 20;         ///< Metres within which a figure in front of a camera is posed on every frame,
constexpr float kMiddling = 45;     ///< and on every second.
constexpr float kCloseBehind = 10;  ///< A figure this close counts as in front, as the game may read its joints.
constexpr int kLongestPeriod = 4;

/// Every how many frames a figure needs posing. Only the cameras' places count, never what was drawn.
int posePeriod(Vec3 place) {
    const auto& cameras = render::stage().cameras;
    int period = cameras.empty() ? 1 : kLongestPeriod;
    for (const render::Camera* camera : cameras) {
        const Mat4& eye = camera->object().worldMatrix();
        const Vec3 offset = place - Vec3(eye[3]);
        const float distance = math::length(offset);
        if (distance > kCloseBehind && math::dot(offset, Vec3(eye[2])) < 0) continue;
        if (distance < kNear) return 1;
        if (distance < kMiddling) period = 2;
    }
    return period;
}

}  // namespace

void AnimationSystem::add(Performer& performer) { performers_.push_back(&performer); }

void AnimationSystem::remove(const Performer& performer) {
    if (const auto found = std::ranges::find(performers_, &performer); found != performers_.end()) *found = nullptr;
}

void AnimationSystem::run(Phase phase) {
    if (phase != Phase::Animation) return;
    // Those that an event enables have posed themselves, and start with the next frame.
    const std::size_t count = performers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Performer* performer = performers_[i];
        if (!performer) continue;
        const int period = performer->posesOnlyFigure() ? posePeriod(performer->object().position()) : 1;
        const bool withPose = (timing::frameCount() + i) % period == 0;
        performer->guarded("animation", [&] { performer->perform(withPose); });
    }
    std::erase(performers_, nullptr);
}

}  // namespace anim
