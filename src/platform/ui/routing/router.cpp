/*
 * Carries fingers, the mouse, the wheel and keys to pointer listeners. `begin` records a press as
 * a `Hold` with the target and listeners found at that moment; `move` and `end` then use that
 * record, wherever the finger has gone. In the interface phase, holds on hidden objects end first,
 * then pointers, the wheel and keys have their turn. Listeners may change the holds while they
 * run, so a hold is looked up again by its id after they were called.
 */
#include "platform/ui/routing/router.h"

#include <algorithm>

#include "platform/ui/routing/hit_map.h"
#include "platform/ui/routing/world_picking.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"

SYSTEM(ui::Router);

namespace ui {
namespace {

/// How far a finger moves, in canvas units, before a scroll view takes it from a control.
constexpr float kScrollThreshold = 12;

Object* targetAt(Vec2 pixel) {
    Object* blocker = HitMap().blockerAt(pixel);
    // A graphic that blocks but has no listener at or above it still shields the colliders behind
    // it, as those are tried only where no graphic blocks.
    return HitMap::listeningAtOrAbove(blocker ? blocker : colliderAt(pixel));
}

}  // namespace

bool isInteractable(const Object& object) {
    const Ref<Control> control = object.get<Control>();
    return !control || control->interactable;
}

bool isPointerOverInterface() { return isOverInterface(input::pointerPosition()); }

void Router::run(Phase phase) {
    if (phase != Phase::Interface) return;
    endHidden();
    for (const input::Pointer& pointer : input::pointers()) routePointer(pointer);
    if (input::wheel() != 0) routeWheel();
    routeKeys();
}

void Router::releaseAllOn(const Object& object) {
    const auto isOnIt = [&](const Hold& hold) { return hold.target.get() == &object; };
    for (auto hold = std::ranges::find_if(holds_, isOnIt); hold != holds_.end();) {
        end(hold->event.id, false);
        // Searches from the start again, because `end` erases an element and its listeners may
        // change the list further.
        hold = std::ranges::find_if(holds_, isOnIt);
    }
}

void Router::tell(const Hold& hold, const char* what, Call call) {
    for (const Ref<Component>& component : hold.listeners) {
        // An earlier listener, or an earlier event of this press, may have destroyed the
        // component.
        if (!component) continue;
        PointerListener& listener = *component.as<PointerListener>();
        component->guarded(what, [&] { (listener.*call)(hold.event); });
    }
}

Router::Hold* Router::findHold(int id) {
    const auto hold = std::ranges::find(holds_, id, [](const Hold& each) { return each.event.id; });
    return hold == holds_.end() ? nullptr : &*hold;
}

// Listeners may end any hold, so each call below works on a copy.

void Router::begin(const PointerEvent& event, Object& target, input::Key key) {
    Hold hold{event, target, {}, key};
    // A target that takes no presses still gets a hold, only without listeners, so the finger
    // counts as being on something.
    if (isInteractable(target)) {
        for (Component* component : target.componentList()) {
            if (component->running() && dynamic_cast<PointerListener*>(component)) hold.listeners.push_back(component);
        }
    }
    // Stored before the listeners hear of it, so that one that releases the press at once finds a
    // hold to end.
    holds_.push_back(hold);
    tell(hold, "press", &PointerListener::onPointerDown);
}

void Router::move(int id, Vec2 position) {
    Hold* hold = findHold(id);
    if (!hold) return;
    hold->event.delta = position - hold->event.position;
    hold->event.position = position;
    tell(Hold(*hold), "drag", &PointerListener::onPointerDrag);
}

void Router::end(int id, bool clicked) {
    const Hold* found = findHold(id);
    if (!found) return;
    const Hold hold = *found;
    // Erased before the listeners are told: a listener that ends the same press again finds
    // nothing, so `onPointerUp` cannot come twice.
    holds_.erase(holds_.begin() + (found - holds_.data()));
    tell(hold, "release", &PointerListener::onPointerUp);
    if (clicked) tell(hold, "click", &PointerListener::onPointerClick);
}

void Router::endHidden() {
    for (std::size_t index = 0; index < holds_.size();) {
        const Hold& hold = holds_[index];
        if (hold.target && hold.target->active()) {
            ++index;
        } else {
            // The index stays, since the next hold moves into the freed place.
            end(hold.event.id, false);
        }
    }
}

void Router::routePointer(const input::Pointer& pointer) {
    if (pointer.phase == input::Pointer::Phase::Pressed) {
        // Ends a press whose release never arrived, so that an id has one hold at most.
        end(pointer.id, false);
        const Ref<Object> target = targetAt(pointer.position);
        // A press on anything else, or on nothing, ends typing.
        if (typing && &typing->object() != target.get()) typing->blur();
        if (target) begin({pointer.id, pointer.position, {}, pointer.position}, *target);
        return;
    }
    const Hold* hold = findHold(pointer.id);
    if (hold && hold->event.position != pointer.position) {
        move(pointer.id, pointer.position);
        offerToScrollView(pointer.id);
    }
    // The scroll view may have taken the finger just now, in which case the release goes to its
    // hold.
    hold = findHold(pointer.id);
    if (hold && pointer.phase == input::Pointer::Phase::Released) {
        end(pointer.id, hold->target.get() == targetAt(pointer.position));
    }
}

void Router::offerToScrollView(int id) {
    const Hold* hold = findHold(id);
    if (!hold || !hold->target) return;
    for (const Ref<Component>& listener : hold->listeners) {
        if (listener && listener.as<PointerListener>()->keepsDrags()) return;
    }
    const Ref<ScrollView> view = hold->target->getInParents<ScrollView>();
    if (!view || !view->running() || hold->target.get() == &view->object()) return;
    const PointerEvent event = hold->event;
    // The flags blank out an axis that the view does not scroll: in a vertical view a travel of
    // (20, 5) counts as 5 and stays below the threshold.
    const Vec2 travel = (event.position - event.pressPosition) * Vec2(view->horizontal, view->vertical);
    if (math::length(travel) < kScrollThreshold * view->object().worldScale().x) return;
    end(id, false);
    // The listeners told by `end` may have destroyed the view.
    if (!view) return;
    // Starts where the finger first went down, so that the `move` below gives the view the whole
    // travel in its first drag.
    begin({id, event.pressPosition, {}, event.pressPosition}, view->object());
    move(id, event.position);
}

void Router::routeWheel() {
    const Object* under = HitMap().blockerAt(input::pointerPosition());
    const Ref<ScrollView> view = under ? under->getInParents<ScrollView>() : nullptr;
    if (view && view->running() && view->interactable) view->turnWheel(input::wheel());
}

}  // namespace ui
