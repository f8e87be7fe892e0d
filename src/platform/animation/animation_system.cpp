#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/performer.h"

SYSTEM(anim::AnimationSystem);

namespace anim {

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
        if (performer) performer->guarded("animation", [&] { performer->perform(true); });
    }
    std::erase(performers_, nullptr);
}

}  // namespace anim
