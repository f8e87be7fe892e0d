#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"

/// Runs what components do over time: starts, ticks, delayed calls and routines.
class Scheduler {
public:
    /// Queues the start of a component that was just enabled, or lists it for its ticks when it has started before.
    void noteRunning(Component& component);
    void runPendingStarts();
    void runFrameCalls();
    void runLateCalls();
    void runPhysicsCalls();

    /// A negative period means once. Either `operation` or `action` is set.
    void addCall(Component& owner, float seconds, float period, Operation operation, std::function<void()> action);
    bool hasCall(const Component& owner, Operation operation) const;
    void cancelCalls(Component& owner, const std::function<bool(Operation)>& matches);
    void runDueCalls();

    RoutineId startRoutine(Component& owner, Routine routine);
    bool isRunning(RoutineId id) const;
    void stopRoutine(RoutineId id);
    void stopRoutines(Component& owner);
    void resumeAfterFrameCalls();
    void resumeAfterPhysicsStep();

    /// Frees the ended calls and routines. Only between calls into components.
    void sweep();

private:
    /// A delayed call. Its owner is null once it is over.
    struct Call {
        Component* owner;
        double due;
        float period;
        std::int64_t askedInFrame;
        Operation operation;
        std::function<void()> action;
    };

    /// A started routine. Its owner is null once it is over.
    struct Run {
        Component* owner;
        RoutineId id;
        Routine routine;
        Routine::Progress progress;
        double wakeAt = 0;
        std::int64_t suspendedInFrame = 0;
    };

    void listForTicks(Component& component);
    void runTicks(std::vector<Ref<Component>>& list, Component::Tick tick, Operation call, const char* what);
    static void end(Call& call);
    static void end(Run& run);
    static void resume(Run& run);
    static bool isDue(Run& run);

    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> frameTicks_;
    std::vector<Ref<Component>> lateTicks_;
    std::vector<Ref<Component>> physicsTicks_;
    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Run>> runs_;
    std::uint64_t startedRoutines_ = 0;
};
