/*
 * Keeps class-wide lists that markers and cameras join when enabled and leave when disabled, so
 * displays can reach them without a search.
 */
#include "platform/kits/markers/map_marker.h"

COMPONENT(kits::MapMarker, Component) { FIELDS(icon, active, staysOnRim); }

COMPONENT(kits::MarkerCamera, Component) {}

namespace kits {
namespace {

ClassWide<List<Ref<MapMarker>>> markers;
ClassWide<List<Ref<MarkerCamera>>> cameras;

}  // namespace

const List<Ref<MapMarker>>& MapMarker::all() { return *markers; }

void MapMarker::onEnable() { markers->push_back(this); }

void MapMarker::onDisable() { markers->remove(this); }

// The newest is at the back, so disabling it gives the view back to the one before.
Ref<MarkerCamera> MarkerCamera::current() { return cameras->empty() ? nullptr : cameras->back(); }

void MarkerCamera::onEnable() { cameras->push_back(this); }

void MarkerCamera::onDisable() { cameras->remove(this); }

}  // namespace kits
