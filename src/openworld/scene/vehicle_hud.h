#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer.h"

namespace render {
class Camera;
}
namespace ui {
class Image;
class Text;
}  // namespace ui
class AIVehicle;

/// The maps, and the dials and controls that take the place of the hero's while he drives.
class GameUI_KRV : public Component {
public:
    /// The parts of the screen that it swaps. The two sets of controls are optional.
    struct Panels {
        Ref<Object> playerControl;
        Ref<Object> vehicleControl;
        Ref<Object> tachometer;
        Ref<Object> miniMap;
        Ref<Object> bigMap;
        DESCRIBED_DATA(Panels);
    };
    /// The flat copy of the town and the cameras that look down on it.
    struct MapUI {
        Ref<Object> playerIcon;  ///< A template.
        Ref<render::Camera> miniMapView;
        Ref<render::Camera> bigMapView;
        Ref<Object> mapPlane;
        DESCRIBED_DATA(MapUI);
    };
    /// The dials.
    struct VehicleUI {
        Ref<ui::Image> tachometerNeedle;
        Ref<ui::Image> barShiftGUI;
        Ref<ui::Text> speedText;
        Ref<ui::Text> gearText;
        DESCRIBED_DATA(VehicleUI);
    };

    static inline Ref<GameUI_KRV> gui_KRV;
    static inline Ref<Object> instPlayerIcon;

    bool _On_Air = false;  ///< The hero is still aboard the plane, so his controls stay hidden.
    Panels panels;
    MapUI mapUI;
    VehicleUI vehicleUI;
    Ref<Object> player;
    Ref<Object> camera;
    int gearst = 0;
    float thisAngle = -150;  ///< Of the needle.
    Ref<AIVehicle> AIVehicleComponent;
    Vec3 curPosBigMap;

    void ShowBigMap(bool active);
    void MapSize(float change);

private:
    void onCreate() override { gui_KRV = this; }
    void onStart() override;
    void onFrame() override;
    void followOnMiniMap();
    void showDials(const Object& vehicle);
    void showGear();

    DESCRIBED(GameUI_KRV);
};

/// Lets a finger drag the big map. It sits on the map plane and is enabled while that map is open.
class MoveMap : public Component, public ui::PointerListener {
public:
    Ref<render::Camera> bigMapView;
    Vec3 currentStartPosition;
    Vec3 offset;          ///< Where the camera was when the drag began.
    Vec3 curScreenPoint;  ///< The drag so far.

    void onPointerDown(const ui::PointerEvent& event) override;
    void onPointerDrag(const ui::PointerEvent& event) override;

private:
    void onEnable() override;
    void onStart() override;

    DESCRIBED(MoveMap);
};
