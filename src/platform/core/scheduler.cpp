// Starts, ticks and delayed calls. Routines are in routine.cpp.

#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace {

// Finds the described name of an operation for fault messages. Actions, and operations the class
// does not list, become "delayed call".
const char* nameOf(const Component& owner, Operation operation) {
    for (const OperationInfo& info : owner.componentType().operations) {
        if (info.member == operation) return info.name;
    }
    return "delayed call";
}

}  // namespace

// A component starts once in its life, so one that is enabled again skips `starting_` and goes
// straight back to the tick lists.
void Scheduler::noteRunning(Component& component) {
    if (component.started_) {
        listForTicks(component);
    } else {
        starting_.emplace_back(component);
    }
}

void Scheduler::listForTicks(Component& component) {
    // The bits that are neither listed already nor marked unused. With the frame tick listed and
    // the late tick unused, only the physics tick is added, so no list holds a component twice.
    const int missing = ~(component.listedTicks_ | component.unusedTicks_);
    if (missing & Component::kFrameTick) frameTicks_.emplace_back(component);
    if (missing & Component::kLateTick) lateTicks_.emplace_back(component);
    if (missing & Component::kPhysicsTick) physicsTicks_.emplace_back(component);
    component.listedTicks_ |= missing;
}

void Scheduler::runPendingStarts() {
    while (!starting_.empty()) {
        // Taking the whole batch out lets a start call enable further components without
        // disturbing this loop; the outer loop then picks those up.
        for (const Ref<Component>& waiting : std::exchange(starting_, {})) {
            Component* component = waiting.get();
            // Passes over components that have gone, were disabled while waiting or were queued
            // twice. A disabled one is queued again by `noteRunning` when it next runs.
            if (!component || !component->running_ || component->started_) continue;
            // Set before the call, so that a component which disables and enables itself in
            // `onStart` is not queued for a second start.
            component->started_ = true;
            listForTicks(*component);
            component->guarded("start", [&] { component->onStart(); });
        }
    }
}

void Scheduler::runTicks(std::vector<Ref<Component>>& list, Component::Tick tick, Operation call, const char* what) {
    runPendingStarts();
    // Components listed during the pass wait for the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // Looked up by index each time, as a call may append to the list and move its storage.
        Component* component = list[i].get();
        if (component && component->running_) component->guarded(what, [&] { (component->*call)(); });
    }
    // Stopped components leave only after the pass. Clearing their bit is what allows
    // `listForTicks` to add them again later.
    std::erase_if(list, [&](const Ref<Component>& listed) {
        Component* component = listed.get();
        if (component && component->running_ && !(component->unusedTicks_ & tick)) return false;
        if (component) component->listedTicks_ &= ~tick;
        return true;
    });
}

void Scheduler::runFrameCalls() { runTicks(frameTicks_, Component::kFrameTick, &Component::onFrame, "frame"); }

void Scheduler::runLateCalls() { runTicks(lateTicks_, Component::kLateTick, &Component::onLateFrame, "late frame"); }

void Scheduler::runPhysicsCalls() {
    runTicks(physicsTicks_, Component::kPhysicsTick, &Component::onPhysicsStep, "physics step");
}

void Scheduler::addCall(Component& owner, float seconds, float period, Operation operation,
                        std::function<void()> action) {
    if (!owner.exists()) return;
    const Clock& clock = Clock::current();
    calls_.push_back({&owner, clock.now + seconds, period, clock.frame, operation, std::move(action)});
    // This count lets `hasCall` and `cancelCalls` skip the search for owners without calls, so it
    // must match the entries that still have an owner.
    ++owner.pendingCalls_;
}

bool Scheduler::hasCall(const Component& owner, Operation operation) const {
    return owner.pendingCalls_ > 0 && std::ranges::any_of(calls_, [&](const Call& call) {
               return call.owner == &owner && call.operation == operation;
           });
}

// Only marks the calls as over. The entries stay until `sweep`, which keeps the indices held by
// `runDueCalls` valid.
void Scheduler::cancelCalls(Component& owner, const std::function<bool(Operation)>& matches) {
    if (owner.pendingCalls_ == 0) return;
    for (Call& call : calls_) {
        if (call.owner == &owner && matches(call.operation)) end(call);
    }
}

// The call must still have an owner, since the old pointer is used to lower its count.
void Scheduler::end(Call& call) { --std::exchange(call.owner, nullptr)->pendingCalls_; }

void Scheduler::runDueCalls() {
    const Clock& clock = Clock::current();
    // While game time stands still nothing runs, not even a call with no delay.
    if (clock.delta == 0) return;

    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& call = calls_[i];
        // The frame check makes a call asked for with delay 0 wait for the next frame.
        if (call.owner && call.due <= clock.now + Clock::kTolerance && call.askedInFrame < clock.frame)
            due.push_back(i);
    }
    // Calls due at the same time keep the order of the list.
    std::ranges::stable_sort(due, {}, [&](std::size_t i) { return calls_[i].due; });

    for (const std::size_t i : due) {
        Call& listed = calls_[i];
        // A call that ran earlier in this pass may have cancelled this one.
        if (!listed.owner) continue;
        const Call call = listed;  // The list may grow while it runs.
        if (call.period < 0) {
            // Ended before it runs, so the operation no longer finds itself pending and can ask
            // for itself again.
            end(listed);
        } else {
            // Runs at most once a pass and does not make up for missed turns: due 1.0 with period
            // 0.1 at time 1.5 moves to 1.5, not 1.1. When on time, it counts from the due time, so
            // small delays do not add up.
            listed.due = std::max(call.due + call.period, clock.now);
        }
        try {
            if (call.operation) {
                (call.owner->*call.operation)();
            } else {
                call.action();
            }
        } catch (const std::exception& error) {
            call.owner->reportFault(nameOf(*call.owner, call.operation), error);
        }
    }
}

void Scheduler::sweep() {
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
    std::erase_if(runs_, [](const std::unique_ptr<Run>& run) { return !run->owner; });
}
