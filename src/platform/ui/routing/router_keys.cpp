/*
 * Lets keys press controls as fingers do, each at a spot that a finger could reach. `routeKeys`
 * first moves or ends the holds that keys already have, then, unless a text input takes the keys,
 * collects the watched controls that ask for a press and begins their holds. The direction keys
 * act together as one finger on a stick; their hold carries `Key::None` and is dragged to the side
 * they point to.
 */
#include <algorithm>
#include <optional>

#include "platform/ui/rect.h"
#include "platform/ui/routing/hit_map.h"
#include "platform/ui/routing/router.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"

namespace ui {
namespace {

using input::Key;

/// Frames between two looks at whether the controls under held keys were covered or uncovered.
constexpr int kRecheckPeriod = 10;

/// A key on its way to a control.
struct KeyPress {
    Ref<Object> target;
    Key key;
    HitMap::Spot spot;
};

Vec2 heldDirection() {
    // Two keys for the same direction count once, and opposite directions cancel out.
    const auto either = [](Key first, Key second) { return input::keyHeld(first) || input::keyHeld(second) ? 1 : 0; };
    return math::normalized(Vec2(either(Key::D, Key::Right) - either(Key::A, Key::Left),
                                 either(Key::W, Key::Up) - either(Key::S, Key::Down)));
}

/// The key that asks for a control now; `Key::None` stands for the direction keys.
std::optional<Key> askingKey(const Control& control, Vec2 direction, bool recheck) {
    // A fresh key press asks at once. Held keys and directions ask only on a recheck, which a
    // change of direction also brings about, so a stick still answers in the same frame.
    for (const Key key : control.keys) {
        if (input::keyPressed(key) || (recheck && control.followsHeldKey && input::keyHeld(key))) return key;
    }
    if (recheck && control.directionKeys && direction != Vec2()) return Key::None;
    return std::nullopt;
}

// Enter and Escape go only to the control furthest in front: of two on Escape at heights 4 and 9,
// the one at 9 is pressed. Any other key presses all the controls that ask for it.
bool isOutranked(const KeyPress& press, const std::vector<KeyPress>& all) {
    if (press.key != Key::Enter && press.key != Key::Escape) return false;
    return std::ranges::any_of(
        all, [&](const KeyPress& other) { return other.key == press.key && other.spot.height > press.spot.height; });
}

/// Where a finger holds a stick over in a direction.
Vec2 tilted(const Object& stick, Vec2 direction) {
    // The stick needs a rectangle at or above it. For a box from x 100 to 300, the direction (1,
    // 0) gives 200 + 200 * 0.5 = 300, its right edge.
    const Area area = stick.getInParents<Rect>()->screenArea();
    return area.center() + direction * area.size() * 0.5f;
}

/// Scrolls a control that its scroll view hides into sight, as a finger would before pressing it. Only a view that
/// can itself be reached is scrolled, so that nothing moves behind a dialog.
bool scrolledIntoSight(Object& target, const HitMap& map) {
    const Ref<ScrollView> view = target.getInParents<ScrollView>();
    if (!view) return false;
    const Object* front = map.blockerAt(view->sibling<Rect>()->screenArea().center());
    if (!front || !front->isUnder(view->object())) return false;
    view->centerOn(target);
    return true;
}

}  // namespace

void Router::routeKeys() {
    if (input::keyboardInUse()) markAnsweringControls();
    const bool anyKey = input::anyKeyHeld();
    if (!anyKey && holds_.empty()) {
        // Forgotten so that the next direction counts as a change and is looked at without waiting
        // for the period.
        lastDirection_ = {};
        return;
    }
    const Vec2 direction = heldDirection();
    const bool recheck = direction != lastDirection_ || timing::frameCount() % kRecheckPeriod == 0;
    lastDirection_ = direction;
    // Comes before the check for held keys, because a hold whose key was just let go must still
    // end.
    updateKeyHolds(direction, recheck);
    if (!anyKey) return;
    if (typing) {
        const bool submitted = input::keyPressed(Key::Enter);
        if (submitted || input::keyPressed(Key::Escape)) typing->blur();
        // Escape is used up by leaving the text, while Enter goes on to press a control as well.
        // Other keys belong to the text.
        if (!submitted) return;
    }
    beginKeyHolds(direction, recheck);
}

void Router::updateKeyHolds(Vec2 direction, bool recheck) {
    // The ids are copied first, as `end` and `move` call listeners that may change `holds_`.
    std::vector<int> ids;
    for (const Hold& hold : holds_) {
        if (hold.event.fromKey) ids.push_back(hold.event.id);
    }
    for (const int id : ids) {
        const Hold* hold = findHold(id);
        if (!hold || !hold->target) continue;
        const bool steers = hold->key == Key::None;
        if (steers ? direction == Vec2() : !input::keyHeld(hold->key)) {
            // A released key clicks only if its control can still be reached; letting go of the
            // direction keys never clicks.
            end(id, !steers && HitMap().spotOf(*hold->target));
        } else if (steers && recheck && !HitMap().spotOf(*hold->target)) {
            end(id, false);
        } else if (steers) {
            move(id, tilted(*hold->target, direction));
        }
    }
}

void Router::beginKeyHolds(Vec2 direction, bool recheck) {
    std::optional<HitMap> map;
    std::vector<KeyPress> presses;
    for (const Ref<Control>& control : keyed_) {
        const std::optional<Key> key = askingKey(*control, direction, recheck);
        if (!key || !control->interactable || isHeldByKey(control->object())) continue;
        // Built only once a control asks, which spares the walk over all canvases in other frames.
        if (!map) map.emplace();
        std::optional<HitMap::Spot> spot = map->spotOf(control->object());
        if (!spot && scrolledIntoSight(control->object(), *map)) {
            // Scrolling moved the controls, so the old map no longer tells where they are.
            map.emplace();
            spot = map->spotOf(control->object());
        }
        if (spot) presses.push_back({control->object(), *key, *spot});
    }
    // Begins nothing until all presses are known, since ranking compares them with each other.
    for (const KeyPress& press : presses) {
        // The listeners of an earlier press may have hidden or destroyed this target.
        if (!press.target || !press.target->active() || isOutranked(press, presses)) continue;
        const Vec2 pixel = press.key == Key::None ? tilted(*press.target, direction) : press.spot.pixel;
        // Ids count down from the mouse's, so each key press has one of its own.
        begin({--lastKeyId_, pixel, {}, pixel, true}, *press.target, press.key);
    }
}

void Router::markAnsweringControls() {
    const HitMap map;
    std::vector<Ref<Control>> controls;
    std::vector<KeyPress> presses;
    for (const Ref<Control>& control : keyed_) {
        // Cleared first, so a control that is skipped below does not keep last frame's answer.
        control->answersKeys = false;
        if (control->keys.empty() || !control->interactable) continue;
        if (const auto spot = map.spotOf(control->object())) {
            controls.push_back(control);
            // Only the first key of a control decides the mark. `controls` and `presses` grow
            // together and share their indices.
            presses.push_back({control->object(), control->keys[0], *spot});
        }
    }
    for (std::size_t index = 0; index < presses.size(); ++index) {
        controls[index]->answersKeys = !isOutranked(presses[index], presses);
    }
}

bool Router::isHeldByKey(const Object& target) const {
    return std::ranges::any_of(holds_,
                               [&](const Hold& hold) { return hold.event.fromKey && hold.target.get() == &target; });
}

}  // namespace ui
