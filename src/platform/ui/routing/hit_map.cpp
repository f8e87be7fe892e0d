/*
 * Flattens the showing overlay canvases into a list of screen areas, back to front, and finds what
 * a press at a pixel would meet. `collect` walks down the objects, handing on the nearest
 * rectangle and the clip area, and the lookups search the list from its end. `spotOf` checks its
 * candidates through `targetAt`, so a spot that it returns is one where a press reaches the target
 * in this map.
 */
#include "platform/ui/routing/hit_map.h"

#include "platform/core/screen.h"
#include "platform/ui/pointer.h"
#include "platform/ui/routing/overlays.h"

namespace ui {
namespace {

/// The places tried on a control, as fractions of it.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f},  {0.5f, 0.7f},  {0.7f, 0.5f},  {0.3f, 0.5f}, {0.5f, 0.3f},
                            {0.2f, 0.75f}, {0.8f, 0.75f}, {0.2f, 0.25f}, {0.8f, 0.25f}};

}  // namespace

HitMap::HitMap() {
    for (const Canvas* canvas : systemOf<Overlays>().canvases()) {
        if (canvas->isShowing()) collect(canvas->object(), canvas, {{}, screen::size()}, true);
    }
}

void HitMap::collect(const Object& object, const Rect* rect, Area clip, bool isTop) {
    const Rect* own = object.get<Rect>().get();
    const auto* canvas = isTop ? nullptr : dynamic_cast<const Canvas*>(own);
    // A nested canvas that is stopped or has an order other than 0 is left out together with
    // everything below it.
    if (canvas && (!canvas->running() || canvas->order != 0)) return;
    if (own) rect = own;
    // `clip` is this call's own copy, so the narrowing reaches the children but not the siblings.
    if (own && own->clips) clip = clip.within(own->area().transformed(object.worldMatrix()));

    for (const Component* component : object.componentList()) {
        const auto* graphic = component == own ? nullptr : dynamic_cast<const Graphic*>(component);
        if (!graphic || !graphic->running()) continue;
        // The margin is added before clipping, so it cannot make a graphic touchable outside a
        // clipping rectangle.
        const Area area = rect->area().grown(graphic->touchMargin).transformed(object.worldMatrix()).within(clip);
        if (!area.empty()) patches_.push_back({graphic, area});
    }
    for (const Object* child : object.childList()) {
        if (child->active()) collect(*child, rect, clip, false);
    }
}

// Gives -1 when nothing there blocks, also for an empty list.
int HitMap::blockerIndexAt(Vec2 pixel) const {
    int index = static_cast<int>(patches_.size()) - 1;
    while (index >= 0 && !(patches_[index].area.contains(pixel) && patches_[index].graphic->blocksPointer)) --index;
    return index;
}

Object* HitMap::blockerAt(Vec2 pixel) const {
    const int index = blockerIndexAt(pixel);
    return index < 0 ? nullptr : &patches_[index].graphic->object();
}

std::optional<HitMap::Spot> HitMap::spotOf(const Object& target) const {
    for (const Patch& patch : patches_) {
        if (!patch.graphic->blocksPointer || !patch.graphic->object().isUnder(target)) continue;
        for (const Vec2& probe : kProbes) {
            // Fractions are of the visible part: a button from 0 to 100 that is clipped at 40 is
            // first tried at 20.
            const Vec2 pixel = patch.area.at(probe);
            if (targetAt(pixel) == &target) return Spot{pixel, blockerIndexAt(pixel)};
        }
    }
    return std::nullopt;
}

Object* HitMap::listeningAtOrAbove(Object* object) {
    for (; object; object = object->parent().get()) {
        for (Component* component : object->componentList()) {
            if (component->running() && dynamic_cast<PointerListener*>(component)) return object;
        }
    }
    return nullptr;
}

bool isOverInterface(Vec2 pixel) { return HitMap().blockerAt(pixel) != nullptr; }

}  // namespace ui
