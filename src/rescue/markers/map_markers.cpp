/*
 * Feeds the minimap: tells it which object to follow and switches markers on. Both marker
 * components wait briefly after being enabled. MapCheck then does nothing without a marker or a
 * visible map, while Hospital requires its marker to exist.
 */
#include "rescue/markers/map_markers.h"

#include "platform/kits/markers/map_marker.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"

namespace {

constexpr float kMarkerDelay = 0.5f;
constexpr float kHospitalDelay = 0.1f;

}  // namespace

COMPONENT(AssignMapTarget, Component) {}

void AssignMapTarget::onEnable() {
    if (!rescue::isStuntGame()) GameManager::instance->mapFollows(object());
}

COMPONENT(MapCheck, Component) { OPERATIONS(CrossCheck); }

void MapCheck::onEnable() { callAfter(kMarkerDelay, &MapCheck::CrossCheck); }

void MapCheck::CrossCheck() {
    const Ref<kits::MapMarker> marker = sibling<kits::MapMarker>();
    // Tested once per enabling: if the map comes up later, the marker stays as it is until this
    // object is enabled again.
    if (marker && GameManager::instance->VehicleMinimap->active()) marker->setEnabled(true);
}

COMPONENT(MapIconCheck, Component) {}

COMPONENT(Hospital, Component) {
    FIELDS(Chk, Obj);
    OPERATIONS(wait);
}

void Hospital::onEnable() { callAfter(kHospitalDelay, &Hospital::wait); }

void Hospital::wait() {
    Chk = true;
    const Ref<kits::MapMarker> marker = Obj->get<kits::MapMarker>();
    marker->setEnabled(true);
    marker->active = true;
}
