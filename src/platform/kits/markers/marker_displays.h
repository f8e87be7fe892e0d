#pragma once

#include "platform/core/component.h"

namespace kits {

class MapMarker;

/// An interface element that shows the `MapMarker`s round the player, as copies of their icons among its children.
class MarkerDisplay : public Component {
public:
    Ref<Object> player;
    float margin = 14;  ///< Canvas units between the rim and the middle of an icon that is held at it.

protected:
    /// Where something appears, with the display's edges at -1 and 1. `offset` is seen from the player, z ahead.
    virtual Vec2 project(Vec3 offset) const = 0;
    /// Runs each frame with the yaw that counts as ahead: the `MarkerCamera`'s, or else the player's.
    virtual void follow(float /*heading*/) {}

private:
    /// A marker and the object that stands for it on the display.
    struct Icon {
        Ref<MapMarker> marker;
        Ref<Object> copy;
    };

    void onLateFrame() override;
    void matchIconsToMarkers();

    List<Icon> icons_;
    DESCRIBED(MarkerDisplay);
};

/// A map with the player in the middle and ahead pointing up.
class Minimap : public MarkerDisplay {
public:
    float range = 60;    ///< Metres from the middle to the top edge.
    Ref<Object> camera;  ///< Kept above the player, looking down; its orthographic size should be `range`.
    float cameraHeight = 100;
    Ref<Object> arrow;  ///< The player's icon, turned to the way the player faces.

private:
    Vec2 project(Vec3 offset) const override;
    void follow(float heading) override;
    DESCRIBED(Minimap);
};

/// A strip on which each marker stands at its bearing.
class Compass : public MarkerDisplay {
public:
    float span = 180;  ///< Degrees from edge to edge.

private:
    Vec2 project(Vec3 offset) const override;
    DESCRIBED(Compass);
};

}  // namespace kits
