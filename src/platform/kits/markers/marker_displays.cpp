/*
 * Late in each frame picks the yaw that counts as ahead, lets the subclass follow it, matches the
 * icon copies to the enabled markers and places each copy. The subclass's `project` only maps an
 * offset to display shares; holding at the rim and scaling to the rectangle are done here for both
 * displays.
 */
#include "platform/kits/markers/marker_displays.h"

#include <algorithm>

#include "platform/kits/markers/map_marker.h"
#include "platform/ui/rect.h"

COMPONENT(kits::MarkerDisplay, Component) { FIELDS(player, margin); }

COMPONENT(kits::Minimap, kits::MarkerDisplay) { FIELDS(range, camera, cameraHeight, arrow); }

COMPONENT(kits::Compass, kits::MarkerDisplay) { FIELDS(span); }

namespace kits {

void MarkerDisplay::onLateFrame() {
    if (!player) return;
    const Ref<MarkerCamera> view = MarkerCamera::current();
    const float heading = math::heading(view ? view->object().forward() : player->forward());
    follow(heading);
    matchIconsToMarkers();

    const Vec2 halfSize = sibling<ui::Rect>()->area().size() / 2.0f;
    // A half width of 100 with a margin of 14 puts the rim at 0.86.
    const float rim = 1 - margin / halfSize.x;
    const Quat toView = math::euler(0, -heading, 0);
    for (const auto& [marker, copy] : icons_) {
        const Vec2 place = project(toView * (marker->object().position() - player->position()));
        // A marker that is enabled but not `active` keeps its copy, which is merely hidden.
        copy->setShown(marker->active && (marker->staysOnRim || math::length(place) <= rim));
        if (copy->shown()) copy->get<ui::Rect>()->setAnchoredPosition(math::clampLength(place, rim) * halfSize);
    }
}

void MarkerDisplay::matchIconsToMarkers() {
    std::erase_if(icons_, [](const Icon& icon) {
        const bool gone = !icon.marker || !icon.marker->running();
        if (gone) destroy(icon.copy);
        return gone;
    });
    // Icons without a running marker are already erased and no marker has two, so equal sizes mean
    // that none is missing.
    if (icons_.size() == MapMarker::all().size()) return;
    for (const Ref<MapMarker>& marker : MapMarker::all()) {
        if (std::ranges::find(icons_, marker, &Icon::marker) != icons_.end()) continue;
        icons_.push_back({marker, spawn(marker->icon, object())});
    }
}

Vec2 Minimap::project(Vec3 offset) const { return Vec2{offset.x, offset.z} / range; }

void Minimap::follow(float heading) {
    if (camera) camera->setPose(player->position() + math::kUp * cameraHeight, math::euler(90, heading, 0));
    if (arrow) arrow->setLocalEulerAngles({0, 0, heading - math::heading(player->forward())});
}

// With a span of 180, a marker 45 degrees to the right lands at 0.5.
Vec2 Compass::project(Vec3 offset) const { return {math::deltaAngle(0, math::heading(offset)) / (span / 2), 0}; }

}  // namespace kits
