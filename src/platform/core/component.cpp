/*
 * Carries out a component's requests by passing them to the current world and its scheduler, with
 * the component itself as the owner of the calls and routines it starts. Delayed calls are stored
 * either as a member operation, which can later be found and cancelled by comparison, or as a
 * closure, which cannot be matched that way. Writes to described fields from outside go through
 * the field's codec and end in a notice to the component.
 */
#include "platform/core/component.h"

#include <algorithm>

#include "platform/core/world.h"

namespace {

Scheduler& scheduler() { return World::current().scheduler(); }

}  // namespace

const TypeInfo& Component::describedType() {
    static const TypeInfo type =
        detail::makeType("Component", TypeInfo::Category::Component, nullptr, nullptr, [](TypeInfo& described) {
            described.addOperations({detail::describeOperation("setEnabled", &Component::setEnabled)});
        });
    return type;
}

void Component::setEnabled(bool enabled) {
    // The new flag is stored before the world looks at the component, and setting the same value
    // again does nothing.
    if (std::exchange(enabled_, enabled) != enabled) World::current().refreshRunning(*this);
}

void Component::watchObject() { object_->watched_ = true; }

void Component::schedule(float seconds, float period, Operation operation) {
    scheduler().addCall(*this, seconds, period, operation, nullptr);
}

void Component::callAfter(float seconds, std::function<void()> action) {
    // The period of -1 marks a call that runs once, as in the `callAfter` template. The null
    // operation keeps the closure from matching `isCallPending` or `cancelCalls`.
    scheduler().addCall(*this, seconds, -1, nullptr, std::move(action));
}

bool Component::hasScheduled(Operation operation) const { return scheduler().hasCall(*this, operation); }

void Component::unschedule(Operation operation) {
    scheduler().cancelCalls(*this, [&](Operation pending) { return pending == operation; });
}

void Component::unscheduleAllBut(std::initializer_list<Operation> spared) {
    // With nothing spared the count is zero for each pending call, so all of them are cancelled.
    scheduler().cancelCalls(*this, [&](Operation pending) { return std::ranges::count(spared, pending) == 0; });
}

RoutineId Component::startRoutine(Routine routine) { return scheduler().startRoutine(*this, std::move(routine)); }

void Component::stopRoutine(RoutineId routine) { scheduler().stopRoutine(routine); }

void Component::stopAllRoutines() { scheduler().stopRoutines(*this); }

bool Component::isRoutineRunning(RoutineId routine) const { return scheduler().isRunning(routine); }

void Component::reportFault(const char* what, const std::exception& error) const {
    logging::fault("{}: {} ({}): {}", object_->path(), componentType().name, what, error.what());
}

void writeField(Component& component, const FieldInfo& field, const Value& value) {
    // If the value cannot be read, the error leaves here and the component gets no notice.
    field.codec->read(field.in(&component), value);
    notifyFieldWritten(component);
}

void notifyFieldWritten(Component& component) { World::notifyFieldWritten(component); }
