/*
 * Runs the driving display and both maps. With the big map open, a frame only keeps its zoom in
 * range; otherwise it moves the small map along with the player and picks the controls by whether
 * the vehicle camera is enabled, reading the dials from that camera's target. `ShowBigMap`
 * switches between the two, and the drag component then centres on the icon that the HUD spawned
 * when it started.
 */
#include "openworld/scene/vehicle_hud.h"

#include "openworld/traffic/driver.h"
#include "openworld/traffic/manager.h"
#include "openworld/vehicles/player_camera.h"
#include "openworld/vehicles/vehicle_camera.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// A negative size turns a map camera's picture over, which undoes its half turn.
constexpr float kWidestMap = -1200;
constexpr float kClosestMap = -200;
constexpr float kStraightDown = 90;
constexpr float kHalfTurn = 180;
constexpr float kIconHeight = 5;
constexpr float kMiniMapHeight = 10;

// At 3000 revs the angle is 3000 / 20 - 175 = -25, and the upper stop of 90 is reached at 5300.
constexpr float kRevsPerDegree = 20;
constexpr float kNeedleAtRest = -175;
constexpr float kNeedleLowest = -180;
constexpr float kNeedleHighest = 90;
constexpr float kFullBoost = 100;
constexpr float kCreepingSpeed = 1;

constexpr float kDragMetresPerUnit = 25;
constexpr float kDragUnitsPerPixel = 0.025f;

}  // namespace

RECORD(GameUI_KRV::Panels) { FIELDS(playerControl, vehicleControl, tachometer, miniMap, bigMap); }

RECORD(GameUI_KRV::MapUI) { FIELDS(playerIcon, miniMapView, bigMapView, mapPlane); }

RECORD(GameUI_KRV::VehicleUI) { FIELDS(tachometerNeedle, barShiftGUI, speedText, gearText); }

COMPONENT(GameUI_KRV, Component) {
    FIELDS(_On_Air, panels, mapUI, vehicleUI, player, camera, gearst, thisAngle, AIVehicleComponent, curPosBigMap);
    OPERATIONS(ShowBigMap, MapSize);
}

void GameUI_KRV::onStart() {
    curPosBigMap = mapUI.bigMapView->object().position();
    player = AIContoller::manager->playerCamera->target;
    camera = AIContoller::manager->playerCamera->object();
    instPlayerIcon = spawn(mapUI.playerIcon, math::kZero, math::kNoRotation);
}

void GameUI_KRV::onFrame() {
    if (panels.bigMap->shown()) {
        float& size = mapUI.bigMapView->orthographicSize;
        size = math::clamp(size, kWidestMap, kClosestMap);
        // Going on would let the switching below bring back controls that `ShowBigMap` has hidden.
        return;
    }
    followOnMiniMap();
    const Ref<VehicleCamera> vehicleCamera = AIContoller::manager->vehicleCamera;
    const bool driving = vehicleCamera->enabled();
    setShown(panels.tachometer, driving);
    setShown(panels.vehicleControl, driving);
    if (driving) {
        showDials(*vehicleCamera->target);
        hide(panels.playerControl);
    } else if (!_On_Air) {
        show(panels.playerControl);
    }
}

void GameUI_KRV::followOnMiniMap() {
    const Vec3 onMap = math::flat(player->position()) + math::kUp * mapUI.mapPlane->position().y;
    // The icon lies 5 above the map plane and the camera 10, so the camera looks down on it
    // whatever the player's own height.
    instPlayerIcon->setPose(onMap + math::kUp * kIconHeight, math::euler(kStraightDown, player->eulerAngles().y, 0));
    mapUI.miniMapView->object().setPose(onMap + math::kUp * kMiniMapHeight,
                                        math::euler(kStraightDown, camera->eulerAngles().y + kHalfTurn, 0));
}

void GameUI_KRV::showDials(const Object& vehicle) {
    // Stored before `showGear` runs, which reads both this and `gearst`.
    AIVehicleComponent = vehicle.get<AIVehicle>();
    const AIVehicle& readings = *AIVehicleComponent;
    gearst = readings.currentGear;
    vehicleUI.speedText->setText(std::to_string(static_cast<int>(readings.vehicleSpeed)));
    showGear();
    thisAngle = math::clamp(readings.motorRPM / kRevsPerDegree + kNeedleAtRest, kNeedleLowest, kNeedleHighest);
    vehicleUI.tachometerNeedle->object().setEulerAngles({0, 0, -thisAngle});
    vehicleUI.barShiftGUI->object().setLocalScale({readings.powerShift / kFullBoost, 1, 1});
}

void GameUI_KRV::showGear() {
    const AIVehicle& readings = *AIVehicleComponent;
    // An automatic shows N at a speed of 1 or less whatever its gear, a manual only by its flag.
    // Otherwise gear 0 shows R in both.
    const bool neutral = readings.automaticGear ? readings.vehicleSpeed <= kCreepingSpeed : readings.neutralGear;
    const bool forward = readings.automaticGear ? gearst > 0 : gearst != 0;
    ui::Text& label = *vehicleUI.gearText;
    if (neutral) {
        label.setText("N");
        label.color = colors::kWhite;
    } else {
        label.setText(forward ? std::to_string(gearst) : "R");
        label.color = forward ? colors::kGreen : colors::kRed;
    }
}

void GameUI_KRV::ShowBigMap(bool active) {
    // The reset comes before the enabling because `MoveMap::onEnable` moves the camera over the
    // icon, which a later reset would undo. Without a `MoveMap` the map opens at its starting
    // position.
    mapUI.bigMapView->object().setPosition(curPosBigMap);
    if (const Ref<MoveMap> panning = mapUI.mapPlane->get<MoveMap>()) panning->setEnabled(active);
    setShown(panels.bigMap, active);
    // Closing the map shows all four; if nobody drives, the next `onFrame` hides the dials and
    // vehicle controls again.
    for (const Ref<Object>& panel : {panels.miniMap, panels.tachometer, panels.playerControl, panels.vehicleControl}) {
        setShown(panel, !active);
    }
}

// Sets no limit itself: -1150 with a change of -100 gives -1250, which `onFrame` pulls back to
// -1200 while the map is open.
void GameUI_KRV::MapSize(float change) { mapUI.bigMapView->orthographicSize += change; }

COMPONENT(MoveMap, Component) { FIELDS(bigMapView, currentStartPosition, offset, curScreenPoint); }

void MoveMap::onEnable() {
    const Ref<Object>& icon = GameUI_KRV::instPlayerIcon;
    // Only the height comes from the starting position.
    if (icon) bigMapView->object().setPosition(math::flat(icon->position()) + math::kUp * currentStartPosition.y);
}

void MoveMap::onStart() { currentStartPosition = bigMapView->object().position(); }

void MoveMap::onPointerDown(const ui::PointerEvent& /*event*/) {
    offset = bigMapView->object().position();
    curScreenPoint = math::kZero;
}

void MoveMap::onPointerDrag(const ui::PointerEvent& event) {
    // A pixel is worth 0.025 * 25 = 0.625 units, so dragging 40 to the right moves the camera 25
    // towards negative x. The total is added to the fixed `offset`, so no movement counts twice.
    curScreenPoint -= Vec3(event.delta.x, 0, event.delta.y) * (kDragUnitsPerPixel * kDragMetresPerUnit);
    bigMapView->object().setPosition(offset + curScreenPoint);
}
