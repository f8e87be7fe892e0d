#pragma once

#include "platform/core/component.h"

namespace kits {

/// Shows its object on every `Minimap` and `Compass` while it is both enabled and `active`.
class MapMarker : public Component {
public:
    Ref<Object> icon;  ///< An interface template, anchored to the middle of its parent; each display copies it.
    bool active = true;
    bool staysOnRim = true;  ///< False: it is not shown while it is out of a display's range.

    /// The enabled markers of active objects.
    static const List<Ref<MapMarker>>& all();

private:
    void onEnable() override;
    void onDisable() override;
    DESCRIBED(MapMarker);
};

/// Put on a camera: while it is enabled, the minimaps and compasses turn with that camera.
class MarkerCamera : public Component {
public:
    /// The one enabled last; absent when there is none.
    static Ref<MarkerCamera> current();

private:
    void onEnable() override;
    void onDisable() override;
    DESCRIBED(MarkerCamera);
};

}  // namespace kits
