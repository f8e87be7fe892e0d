#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"

namespace fight {

/// An event that components listen to while they are enabled. Listeners may come and go while it is raised.
template <class... Arguments>
class Event {
public:
    template <class Owner>
    void add(Owner& owner, void (Owner::*operation)(Arguments...)) {
        listeners_.push_back({owner, std::bind_front(operation, &owner)});
    }

    void remove(Component& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == Ref<Component>(owner); });
    }

    void raise(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) listener.owner->guarded("event", [&] { listener.call(arguments...); });
        }
    }

private:
    /// A call and the component that asked for it.
    struct Listener {
        Ref<Component> owner;
        std::function<void(Arguments...)> call;
    };

    std::vector<Listener> listeners_;
};

}  // namespace fight
