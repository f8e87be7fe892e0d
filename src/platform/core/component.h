#pragma once

#include "platform/core/class_wide.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scenes.h"
#include "platform/core/timing.h"
#include "platform/math/format.h"
#include "platform/math/random.h"
#include "platform/math/scalar.h"

/// A piece of behaviour on an object. It is the first base of every component; listener interfaces follow it.
/// In content every component also takes `enabled = false`.
class Component : public Entity {
public:
    Object& object() const { return *object_; }

    /// Its own switch.
    bool enabled() const { return enabled_; }
    /// Runs the enable or disable call before it returns, when the object is active. Bindings can call it too.
    void setEnabled(bool enabled);
    /// Between its enable call and its disable call.
    bool running() const { return running_; }

    /// Another component of the same object.
    template <class T>
    Ref<T> sibling() const {
        return object().get<T>();
    }

    // Delayed calls run on game time, never in the frame that asked. They pile up, go on while the object is hidden
    // or the component disabled, and end with the component.

    template <class Owner>
    void callAfter(float seconds, void (Owner::*operation)()) {
        schedule(seconds, -1, static_cast<Operation>(operation));
    }
    template <class Owner>
    void callRepeating(float firstAfter, float period, void (Owner::*operation)()) {
        schedule(firstAfter, period, static_cast<Operation>(operation));
    }
    /// For a step that needs arguments. Only `cancelAllCalls` cancels it.
    void callAfter(float seconds, std::function<void()> action);
    template <class Owner>
    bool isCallPending(void (Owner::*operation)()) const {
        return hasScheduled(static_cast<Operation>(operation));
    }
    template <class Owner>
    void cancelCalls(void (Owner::*operation)()) {
        unschedule(static_cast<Operation>(operation));
    }
    /// Like `callAfter`, but in place of any pending call of the operation: for a chain that arms itself.
    template <class Owner>
    void rearm(float seconds, void (Owner::*operation)()) {
        cancelCalls(operation);
        callAfter(seconds, operation);
    }
    /// Cancels every delayed call of this component, except those of the operations given.
    template <class... Owners>
    void cancelAllCalls(void (Owners::*... spared)()) {
        unscheduleAllBut({static_cast<Operation>(spared)...});
    }

    // Routines run to their first wait inside `startRoutine`. They survive disabling, end when the object is hidden,
    // and do not start on a hidden object.

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId routine);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineId routine) const;

    /// Runs `action`; an error ends only that and is logged as a fault of this component's `what`.
    /// Platform code calls into components this way.
    template <class Action>
    void guarded(const char* what, Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            reportFault(what, error);
        }
    }

    virtual const TypeInfo& componentType() const = 0;
    static const TypeInfo& describedType();

protected:
    /// Once, when the object first becomes active, also for a disabled component.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first frame or physics step, and before that frame is drawn.
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only for a component that was created.
    virtual void onDestroy() {}
    /// The app went to the background or came back. Reaches the components of active objects.
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

    /// Runs once its described fields were set by content or by copying, before any other call, hidden or not.
    /// Other components may not be filled yet. Raise an error here to reject what content gave.
    virtual void onLoaded() {}
    /// A described field was written from outside the class, by a script or an animation.
    virtual void onFieldWritten() {}

    /// Asks for the three calls below, which come whether or not the component is running.
    void watchObject();
    /// The world pose changed since it was last read. Only take note here; read the pose later.
    virtual void onPoseChanged() {}
    /// The object, or one above it, got a new parent or a new place among its siblings.
    virtual void onParentChanged() {}
    virtual void onLayerChanged() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    /// The calls that come again and again.
    enum Tick : std::uint8_t { kFrameTick = 1, kLateTick = 2, kPhysicsTick = 4 };

    // Override these as needed. The defaults take the component off the list, so that unused ticks cost nothing.
    virtual void onFrame() { unusedTicks_ |= kFrameTick; }
    /// After animation.
    virtual void onLateFrame() { unusedTicks_ |= kLateTick; }
    /// Before each step of the simulation.
    virtual void onPhysicsStep() { unusedTicks_ |= kPhysicsTick; }

    void schedule(float seconds, float period, Operation operation);
    bool hasScheduled(Operation operation) const;
    void unschedule(Operation operation);
    void unscheduleAllBut(std::initializer_list<Operation> spared);
    void reportFault(const char* what, const std::exception& error) const;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool dying_ = false;
    std::uint8_t unusedTicks_ = 0;
    std::uint8_t listedTicks_ = 0;
    int pendingCalls_ = 0;
    int liveRoutines_ = 0;
};

/// Writes a described field from outside its class and tells the component.
void writeField(Component& component, const FieldInfo& field, const Value& value);
/// Tells a component that a described field was written in place.
void notifyFieldWritten(Component& component);
