#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/value.h"

class Component;
struct OperationInfo;

/// One authored step of an event: `call(target, "Operation", argument)`, `show(target)` or `hide(target)`.
struct Binding {
    enum class Action { Call, Show, Hide };

    Action action = Action::Call;
    Ref<Entity> target;                        ///< The component to call, or the object to show or hide.
    const OperationInfo* operation = nullptr;  ///< What to call.
    Value argument;                            ///< None: the operation gets the event's own value, if it takes one.
};

/// An event that content can bind to, such as a button's click. Content writes one binding or a list of them.
class Bindings {
public:
    /// Runs the authored bindings in order, then the listeners. An error in one does not stop the rest.
    void run(const Value& eventValue = {}) const;
    /// Adds a run-time listener, which ends with its owner. Copying an object does not copy listeners.
    void listen(Component& owner, std::function<void()> listener);
    /// Removes the run-time listeners; the authored bindings stay.
    void clearListeners() { listeners_.clear(); }
    bool empty() const { return authored.empty() && listeners_.empty(); }

    std::vector<Binding> authored;

private:
    /// A call and the component that asked for it.
    struct Listener {
        Ref<Component> owner;
        std::function<void()> call;
    };

    std::vector<Listener> listeners_;
};
