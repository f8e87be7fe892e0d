// The commands with which a script touches and reads the screen.

#include <algorithm>
#include <utility>

#include "platform/input/events.h"
#include "platform/ui/routing/hit_map.h"
#include "platform/ui/routing/router.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "playtest/command.h"
#include "playtest/control_search.h"

using namespace playtest;

namespace {

constexpr float kDragSeconds = 0.25f;
constexpr int kMostSwipes = 80;
// Below one half, so that a swipe from the centre ends inside the view, at 0.9 of its size.
constexpr float kSwipeShare = 0.4f;  ///< Of the scroll view's size.
constexpr int kSettleFrames = 10;    ///< How long a finger rests before it lifts, so that nothing glides on.

/// A finger of the script that is on the screen.
struct Finger {
    int id;
    // Its pixel follows each move, so that the finger lifts where it last was.
    Reach reach;
    bool onPixel;  ///< Put down at a pixel rather than on a control.
};

// Fingers that stay down between commands. Those of `tap`, `drag` and `scroll_to` are lifted by
// the same command and never enter this list.
ClassWide<std::vector<Finger>> heldFingers;
ClassWide<int> lastFingerId;

// Runs a frame after the press, so that the game sees it before any later move or lift. The finger
// is not added to `heldFingers`; that is up to the caller.
Finger putDown(const Reach& reach) {
    const Finger finger{++*lastFingerId, reach, !reach.control};
    input::postPointerDown(finger.id, reach.pixel);
    stepFrames(1);
    return finger;
}

void lift(const Finger& finger) {
    input::postPointerUp(finger.id, finger.reach.pixel);
    stepFrames(1);
}

// Only posts the move; the game sees it in the next frame, which the caller has to run.
void moveTo(Finger& finger, Vec2 pixel) {
    finger.reach.pixel = pixel;
    input::postPointerMove(finger.id, pixel);
}

void slide(Finger& finger, Vec2 distance, float seconds) {
    // At least one frame, so that a duration of 0 still covers the whole distance, in a single
    // move.
    const int frames = std::max(1, math::roundToInt(seconds * timing::kFramesPerSecond));
    for (int frame = 0; frame < frames; ++frame) {
        // Equal parts add up to the distance: 300 pixels over 15 frames are 20 in each.
        moveTo(finger, finger.reach.pixel + distance / static_cast<float>(frames));
        stepFrames(1);
    }
}

bool isOn(const Finger& finger, const Value& wanted) {
    // A table stands for a pixel. Its coordinates are not compared, so it matches any finger that
    // was put down at one.
    if (wanted.kind() == Value::Kind::Table) return finger.onPixel;
    return finger.reach.control && standsFor(wanted, *finger.reach.control);
}

template <class Test>
void liftWhere(Test test) {
    // The list is emptied first and the loop walks the old contents, because pushing onto a vector
    // while iterating over it would invalidate the loop. Fingers that stay keep their order.
    for (const Finger& finger : std::exchange(*heldFingers, {})) {
        if (test(finger)) {
            lift(finger);
        } else {
            heldFingers->push_back(finger);
        }
    }
}

/// Whether its control was hidden or destroyed under it.
bool isStale(const Finger& finger) { return !finger.onPixel && !systemOf<ui::Router>().isHolding(finger.id); }

/// Lifts the fingers on a control; all of them when none is given.
void liftFrom(const Value& wanted) {
    // Stale fingers go too, even when another control was asked for.
    liftWhere([&](const Finger& finger) { return wanted.isNone() || isStale(finger) || isOn(finger, wanted); });
}

/// The finger that holds a control, put down first if there is none.
Finger& fingerOn(const Value& wanted) {
    // Without this, the search could return a finger whose control no longer holds it, and a new
    // press would have no effect.
    liftWhere(isStale);
    const auto held = std::ranges::find_if(*heldFingers, [&](const Finger& finger) { return isOn(finger, wanted); });
    // The reference is good only until `heldFingers` next changes.
    return held != heldFingers->end() ? *held : heldFingers->emplace_back(putDown(requireReach(wanted)));
}

std::vector<Value> visibleTexts() {
    // Built afresh on each call, so the texts are those on the screen now, in the order of the
    // patches.
    const ui::HitMap map;
    std::vector<Value> texts;
    for (const ui::HitMap::Patch& patch : map.patches()) {
        const auto* text = dynamic_cast<const ui::Text*>(patch.graphic);
        if (text && !text->text.empty()) texts.emplace_back(text->text);
    }
    return texts;
}

}  // namespace

COMMAND(tap) {
    lift(putDown(requireReach(arguments[0])));
    return {};
}

COMMAND(press) {
    // Pressing a control that is already held adds no second finger.
    fingerOn(arguments[0]);
    return {};
}

COMMAND(release) {
    liftFrom(arguments[0]);
    return {};
}

COMMAND(stick) {
    // Limits the length rather than each axis: (1, 1) becomes about (0.71, 0.71).
    const Vec2 tilt = math::clampLength(Vec2(arguments.get<float>(1), arguments.get<float>(2)), 1);
    // A centred stick is a released one, so no finger stays behind on it.
    if (tilt == Vec2()) {
        liftFrom(arguments[0]);
    } else if (Finger& finger = fingerOn(arguments[0]); finger.reach.control) {
        // Maps -1..1 to 0..1 across the control: a tilt of (1, 0) becomes (1, 0.5). No frame runs
        // after the move, so the script has to let time pass for it to count.
        moveTo(finger, finger.reach.control->getInParents<ui::Rect>()->screenArea().at((tilt + 1.0f) * 0.5f));
    }
    return {};
}

COMMAND(drag) {
    Finger finger = putDown(requireReach(arguments[0]));
    slide(finger, {arguments.get<float>(1), arguments.get<float>(2)}, arguments.get<float>(3, kDragSeconds));
    // Lifts without a rest, unlike `scroll_to`, so the finger is still in motion up to its last
    // frame.
    lift(finger);
    return {};
}

COMMAND(scroll_to) {
    const Ref<Object> target = findActive(arguments[0]);
    const Ref<ui::ScrollView> view = target ? target->getInParents<ui::ScrollView>() : nullptr;
    for (int swipe = 0; view && swipe < kMostSwipes && !findReach(arguments[0]); ++swipe) {
        // Measured again for each swipe, since the last one moved the target.
        const ui::Area window = view->sibling<ui::Rect>()->screenArea();
        const Vec2 way = window.center() - target->getInParents<ui::Rect>()->screenArea().center();
        // An axis that the view does not scroll becomes 0. For a vertical view 600 high the limit
        // is (0, 240), so a target 500 away gets a swipe of 240.
        const Vec2 longest = window.size() * Vec2(view->horizontal, view->vertical) * kSwipeShare;
        const Vec2 distance = glm::clamp(way, -longest, longest);
        if (distance != longest && distance != -longest) break;
        // A null control marks the finger as put down at a pixel.
        Finger finger = putDown({nullptr, window.center()});
        slide(finger, distance, kDragSeconds);
        stepFrames(kSettleFrames);
        lift(finger);
    }
    // The loop may also end with the target still out of reach, or not run at all when there is no
    // scroll view, so reach is demanded here.
    requireReach(arguments[0]);
    return {};
}

COMMAND(can_tap) { return findReach(arguments[0]).has_value(); }

COMMAND(controls) {
    std::vector<Value> paths;
    for (const Reach& reach : reachableControls()) paths.emplace_back(reach.control->path());
    return Value::list(std::move(paths));
}

COMMAND(texts) { return Value::list(visibleTexts()); }

COMMAND(has_text) {
    const auto part = arguments.get<std::string>(0);
    // An empty part matches as soon as any text is visible; with no texts the answer is false.
    return std::ranges::any_of(visibleTexts(),
                               [&](const Value& text) { return text.asText().find(part) != std::string::npos; });
}
