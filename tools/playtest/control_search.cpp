/*
 * Finds the control that a script means and the pixel at which to press it. `findReach` lists the
 * controls under the current graphics from back to front, walks that list from the front, and
 * takes the first that matches and has a free spot. `requireReach` builds on it and asks
 * `whyOutOfReach` for the reason when nothing is found. Each search makes its own `HitMap`, so no
 * result is kept between calls.
 */
#include "playtest/control_search.h"

#include <algorithm>
#include <ranges>

#include "platform/ui/rect.h"
#include "platform/ui/routing/hit_map.h"
#include "platform/ui/routing/router.h"
#include "platform/ui/text.h"

namespace playtest {
namespace {

using ui::HitMap;

/// The objects that the graphics on the screen pass their presses to, from the back to the front.
std::vector<Object*> controlsOf(const HitMap& map) {
    // Several graphics can lead to one control, which is listed once, at the place of its rearmost
    // graphic: patches for A, B, A give A, B.
    std::vector<Object*> controls;
    for (const HitMap::Patch& patch : map.patches()) {
        if (!patch.graphic->blocksPointer) continue;
        Object* control = HitMap::listeningAtOrAbove(&patch.graphic->object());
        if (control && std::ranges::find(controls, control) == controls.end()) controls.push_back(control);
    }
    return controls;
}

std::optional<Reach> reachOf(const HitMap& map, Object& control) {
    const auto spot = ui::isInteractable(control) ? map.spotOf(control) : std::nullopt;
    return spot ? std::optional(Reach{control, spot->pixel}) : std::nullopt;
}

// The text must match in full, and its presses must go to this very control. So a panel around a
// button that reads "Play" does not itself count as labelled "Play".
bool isLabelled(const Object& control, const std::string& label) {
    return std::ranges::any_of(control.getAllInChildren<ui::Text>(), [&](const Ref<ui::Text>& text) {
        return text->text == label && HitMap::listeningAtOrAbove(&text->object()) == &control;
    });
}

// The tests run from the most basic obstacle to the least, and the first that applies is the
// answer; later ones rely on the object found by the first.
std::string whyOutOfReach(const Value& wanted) {
    const Ref<Object> object = findActive(wanted);
    if (!object) return "it is hidden or does not exist";
    if (!object->get<ui::PointerListener>()) return "it is not a control";
    if (!ui::isInteractable(*object)) return "it is not interactable";
    const Ref<ui::Rect> rect = object->getInParents<ui::Rect>();
    const Object* cover = rect ? HitMap().blockerAt(rect->screenArea().center()) : nullptr;
    // A graphic beneath the control in the hierarchy is part of it and not a cover.
    if (cover && !cover->isUnder(*object)) return fmt::format("\"{}\" is there instead", cover->path());
    return "it is off the screen, scrolled away or disabled";
}

}  // namespace

bool standsFor(const Value& wanted, const Object& control) {
    if (wanted.kind() == Value::Kind::Text) {
        return control.pathEndsWith(wanted.asText()) || isLabelled(control, wanted.asText());
    }
    // `findActive` turns a component into its object, so either one stands for the control.
    return wanted.kind() == Value::Kind::Entity && findActive(wanted).get() == &control;
}

std::optional<Reach> findReach(const Value& wanted) {
    const HitMap map;
    const std::vector<Object*> controls = controlsOf(map);
    for (Object* control : std::views::reverse(controls)) {
        if (!standsFor(wanted, *control)) continue;
        // A match that cannot be pressed does not end the search, so a control further back with
        // the same label can still be found.
        if (const auto reach = reachOf(map, *control)) return reach;
    }
    return std::nullopt;
}

Reach requireReach(const Value& wanted) {
    // A pixel is taken as given, without a look at what lies there, and the control stays absent.
    if (wanted.kind() == Value::Kind::Table) return {nullptr, valueAs<Vec2>(wanted)};
    if (const auto reach = findReach(wanted)) return *reach;
    raiseError(fmt::format("cannot press {}: {}", wanted.describe(), whyOutOfReach(wanted)));
}

Ref<Object> findActive(const Value& wanted) {
    if (wanted.kind() == Value::Kind::Text) return scenes::find(wanted.asText());
    Entity* entity = wanted.kind() == Value::Kind::Entity ? wanted.asEntity() : nullptr;
    const auto* component = dynamic_cast<Component*>(entity);
    // An entity that is not a component is taken to be an object. A null entity passes both casts
    // as null and ends as an absent result.
    Object* object = component ? &component->object() : static_cast<Object*>(entity);
    return object && object->active() ? object : nullptr;
}

std::vector<Reach> reachableControls() {
    const HitMap map;
    std::vector<Reach> reachable;
    for (Object* control : controlsOf(map)) {
        if (const auto reach = reachOf(map, *control)) reachable.push_back(*reach);
    }
    return reachable;
}

}  // namespace playtest
