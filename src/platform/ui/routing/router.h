#pragma once

#include "platform/core/system.h"
#include "platform/input/events.h"
#include "platform/ui/control.h"

namespace ui {

class TextInput;

/// Whether the listeners of an object take new presses.
bool isInteractable(const Object& object);

/// Takes fingers, the mouse and keys to the pointer listeners.
class Router : public System {
public:
    void run(Phase phase) override;

    /// A running control whose keys are to be watched.
    void watchKeysOf(Control& control) { keyed_.push_back(control); }
    void forgetKeysOf(Control& control) { keyed_.remove(control); }
    /// Lifts every finger from an object at once.
    void releaseAllOn(const Object& object);
    /// Whether that finger is on something.
    bool isHolding(int id) { return findHold(id) != nullptr; }

    Ref<TextInput> typing;  ///< Takes the keyboard while it is set.

private:
    /// A finger or a key that is down, and what it pressed.
    struct Hold {
        PointerEvent event;
        Ref<Object> target;
        List<Ref<Component>> listeners;
        input::Key key = input::Key::None;  ///< None for a finger, and for the direction keys.
    };
    using Call = void (PointerListener::*)(const PointerEvent&);

    static void tell(const Hold& hold, const char* what, Call call);
    Hold* findHold(int id);
    void begin(const PointerEvent& event, Object& target, input::Key key = input::Key::None);
    void move(int id, Vec2 position);
    void end(int id, bool clicked);
    void endHidden();

    void routePointer(const input::Pointer& pointer);
    void offerToScrollView(int id);
    void routeWheel();

    // In router_keys.cpp.
    void routeKeys();
    void updateKeyHolds(Vec2 direction, bool recheck);
    void beginKeyHolds(Vec2 direction, bool recheck);
    void markAnsweringControls();
    bool isHeldByKey(const Object& target) const;

    std::vector<Hold> holds_;
    List<Ref<Control>> keyed_;
    Vec2 lastDirection_;
    int lastKeyId_ = input::kMouseId;  ///< Keys take the ids below the mouse's.
};

}  // namespace ui
