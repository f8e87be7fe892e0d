/*
 * Runs coroutines as timed sequences. A started routine runs at once to its first wait; later the
 * scheduler resumes it after the frame calls or, for physics waits, after a physics step. Nested
 * routines share the outermost one's progress, so a single run stands for the whole chain. Ending
 * a run only clears its owner, so a routine can stop itself while its coroutine is still
 * executing.
 */
#include "platform/core/routine.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/scheduler.h"

namespace until {

Wait nextFrame() { return {Wait::Kind::Frame}; }
Wait physicsStep() { return {Wait::Kind::PhysicsStep}; }
Wait seconds(float duration) { return {Wait::Kind::Seconds, duration}; }
Wait realSeconds(float duration) { return {Wait::Kind::RealSeconds, duration}; }
Wait condition(std::function<bool()> test) { return {Wait::Kind::Condition, 0, std::move(test)}; }

}  // namespace until

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

// Records the frame that waits, so the scheduler resumes a nested routine directly, not through
// its outer ones.
std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    *progress = {std::move(wait), Frame::from_promise(*this)};
    return {};
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame frame) noexcept {
    // Without an outer routine, control returns to `Scheduler::resume`, which can still read the
    // error from the suspended frame.
    return frame.promise().outer ? frame.promise().outer : std::noop_coroutine();
}

std::coroutine_handle<> Routine::Nested::await_suspend(Frame outer) const noexcept {
    inner.promise().progress = outer.promise().progress;
    inner.promise().outer = outer;
    return inner;
}

void Routine::Nested::await_resume() const {
    // Rethrows at the outer `co_await`; if uncaught there, the error climbs on to the outermost
    // routine.
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

RoutineId Scheduler::startRoutine(Component& owner, Routine routine) {
    if (!owner.exists() || !owner.object().active()) return {};
    // Allocated separately, because the promises point to its progress and `runs_` may move its
    // elements as it grows.
    Run& run = *runs_.emplace_back(std::make_unique<Run>(Run{&owner, {++startedRoutines_}, std::move(routine)}));
    ++owner.liveRoutines_;
    run.routine.frame().promise().progress = &run.progress;
    run.progress.innermost = run.routine.frame();
    resume(run);
    return run.id;
}

void Scheduler::resume(Run& run) {
    // Taken before resuming, since the routine may stop itself and thereby clear `run.owner`.
    Component& owner = *run.owner;
    run.progress.innermost.resume();

    const Routine::Frame frame = run.routine.frame();
    if (frame.done()) {
        end(run);
        if (frame.promise().error) owner.guarded("routine", [&] { std::rethrow_exception(frame.promise().error); });
        return;
    }
    const Clock& clock = Clock::current();
    const Wait& wait = run.progress.wait;
    // Blocks a second resume in this frame: `seconds(0)` begun in frame 10 is first due in frame
    // 11.
    run.suspendedInFrame = clock.frame;
    run.wakeAt =
        (wait.kind == Wait::Kind::RealSeconds ? clock.realNow() : clock.now) + wait.seconds - Clock::kTolerance;
}

bool Scheduler::isDue(Run& run) {
    const Clock& clock = Clock::current();
    if (run.suspendedInFrame == clock.frame) return false;
    switch (run.progress.wait.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::PhysicsStep:
            return false;
        case Wait::Kind::Seconds:
            return clock.now >= run.wakeAt;
        case Wait::Kind::RealSeconds:
            return clock.realNow() >= run.wakeAt;
        case Wait::Kind::Condition:
            break;
    }
    try {
        return run.progress.wait.condition();
    } catch (const std::exception& error) {
        if (run.owner) run.owner->reportFault("routine's condition", error);
        end(run);
        return false;
    }
}

void Scheduler::resumeAfterFrameCalls() {
    runPendingStarts();
    // The count is fixed first: routines started meanwhile have already run to their first wait.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        Run& run = *runs_[i];
        // The owner is tested again because a condition may stop its own routine or fail, which
        // ends the run.
        if (run.owner && isDue(run) && run.owner) resume(run);
    }
}

void Scheduler::resumeAfterPhysicsStep() {
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        Run& run = *runs_[i];
        if (run.owner && run.progress.wait.kind == Wait::Kind::PhysicsStep) resume(run);
    }
}

void Scheduler::end(Run& run) {
    // Ending twice is harmless: the count drops only while an owner is set.
    if (run.owner) --std::exchange(run.owner, nullptr)->liveRoutines_;
}

bool Scheduler::isRunning(RoutineId id) const {
    return std::ranges::any_of(runs_, [&](const auto& run) { return run->owner && run->id.number == id.number; });
}

void Scheduler::stopRoutine(RoutineId id) {
    for (const auto& run : runs_) {
        if (run->id.number == id.number) end(*run);
    }
}

void Scheduler::stopRoutines(Component& owner) {
    if (owner.liveRoutines_ == 0) return;
    for (const auto& run : runs_) {
        if (run->owner == &owner) end(*run);
    }
}
