/*
 * Runs tweens as jobs that the `Runner` owns and advances once per frame in the motion phase.
 * `start` builds a job from a getter and a setter of the target, and the returned `Handle` only
 * refers to it weakly. Settings made through the handle change the job in place and do nothing
 * once it is gone. Ended jobs and those without a target are dropped after each pass.
 */
#include "platform/kits/tween/tween.h"

#include <glm/common.hpp>

#include "platform/core/system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace kits::tween {

/// Writes the value for a part of the way.
using Setter = std::function<void(float)>;

/// One tween: what was asked for and how far it has come.
struct Job {
    Ref<Entity> target;
    std::function<Setter()> begin;  ///< Reads the starting value.
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool realTime = false;
    Bindings onComplete;

    Setter set;
    float elapsed = 0;
    bool ended = false;

    void advance() {
        elapsed += realTime ? timing::kFrame : timing::delta();
        // Nothing is read or written during the delay, so other code may still move the target.
        if (elapsed <= delay) return;
        // Created once, on the first step after the delay, which fixes the starting value for all
        // loops.
        if (!set) set = begin();

        // The lower bound keeps the division valid for a tween of 0 seconds.
        const float rounds = (elapsed - delay) / std::max(seconds, timing::kFrame / 2);
        ended = loops != kForever && rounds >= static_cast<float>(loops);
        // With rounds of 0.5 s, 0.6 s is 1.2 rounds: round 1, fraction 0.2, or 0.8 under `Yoyo`.
        // At the end the last round is taken as complete, so two `Yoyo` loops finish on the
        // starting value.
        const int round = ended ? loops - 1 : static_cast<int>(rounds);
        const float fraction = ended ? 1 : rounds - static_cast<float>(round);
        set(eased(ease, loop == Loop::Yoyo && round % 2 == 1 ? 1 - fraction : fraction));
        // Runs after the final value is written, so the action finds the target at its end.
        if (ended) onComplete.run();
    }
};

/// Runs the tweens, in the order in which they were made.
class Runner : public System {
public:
    void run(Phase phase) override {
        if (phase != Phase::Motion) return;
        // By index, as a completion may add tweens; those wait for the next frame.
        for (size_t index = 0, count = jobs.size(); index < count; ++index) {
            // The reference outlasts growth of the vector, as the job itself lives behind a shared
            // pointer.
            Job& job = *jobs[index];
            if (job.target && !job.ended) job.advance();
        }
        // Erasing waits until the pass is over, so the indices above stay valid.
        std::erase_if(jobs, [](const auto& job) { return job->ended || !job->target; });
    }

    std::vector<std::shared_ptr<Job>> jobs;
};

namespace {

template <class T>
T between(T from, T to, float way) {
    // Gives the target value itself at the end, free of rounding. Back eases pass values beyond 0
    // to 1, which `mix` extends in a straight line.
    return way == 1 ? to : glm::mix(from, to, way);
}

// Chosen over the template for rotations, which would otherwise be mixed component by component.
Quat between(Quat from, Quat to, float way) { return math::slerp(from, to, way); }

template <class Target, class T>
Handle start(const Ref<Target>& target, T (Target::*read)() const, void (Target::*write)(T), T to, float seconds) {
    const auto job = std::make_shared<Job>();
    job->target = target;
    job->seconds = seconds;
    job->begin = [=]() -> Setter {
        // `from` is read when this inner function is made, not when `start` is called.
        return [=, from = ((*target).*read)()](float way) { ((*target).*write)(between(from, to, way)); };
    };
    // This is the only lasting owner: without it the job would die on return.
    systemOf<Runner>().jobs.push_back(job);
    return Handle(job);
}

}  // namespace

Handle Handle::delay(float seconds) const {
    if (const auto job = job_.lock()) job->delay = seconds;
    return *this;
}

Handle Handle::ease(Ease ease) const {
    if (const auto job = job_.lock()) job->ease = ease;
    return *this;
}

Handle Handle::loops(int count, Loop loop) const {
    if (const auto job = job_.lock()) {
        // Any negative count means forever, and 0 becomes 1.
        job->loops = count < 0 ? kForever : std::max(count, 1);
        job->loop = loop;
    }
    return *this;
}

Handle Handle::realTime() const {
    if (const auto job = job_.lock()) job->realTime = true;
    return *this;
}

Handle Handle::onComplete(Component& owner, std::function<void()> action) const {
    if (const auto job = job_.lock()) job->onComplete.listen(owner, std::move(action));
    return *this;
}

void Handle::cancel() const {
    // Only marks the job, which the runner then skips and erases. The target keeps the value it
    // has reached.
    if (const auto job = job_.lock()) job->ended = true;
}

bool Handle::running() const {
    const auto job = job_.lock();
    return job && !job->ended && job->target;
}

Handle move(const Ref<Object>& object, Vec3 to, float seconds) {
    return start(object, &Object::position, &Object::setPosition, to, seconds);
}

Handle moveAnchored(const Ref<Object>& object, Vec2 to, float seconds) {
    // With no object or rectangle the job has an empty target, so the runner drops it without
    // starting it.
    const Ref<ui::Rect> rect = object ? object->get<ui::Rect>() : nullptr;
    return start(rect, &ui::Rect::anchoredPosition, &ui::Rect::setAnchoredPosition, to, seconds);
}

Handle scale(const Ref<Object>& object, Vec3 to, float seconds) {
    return start(object, &Object::localScale, &Object::setLocalScale, to, seconds);
}

Handle scale(const Ref<Object>& object, float to, float seconds) { return scale(object, Vec3(to), seconds); }

Handle rotate(const Ref<Object>& object, Vec3 angles, float seconds) {
    return start(object, &Object::rotation, &Object::setRotation, math::euler(angles), seconds);
}

Handle fill(const Ref<ui::Image>& image, float to, float seconds) {
    return start(image, &ui::Image::fillAmount, &ui::Image::setFillAmount, to, seconds);
}

}  // namespace kits::tween

SYSTEM(kits::tween::Runner);
