/*
 * Publishes the shared population record through a static reference and prints its counts and the
 * frame rate while showStatus is on. The spawner, the removal component and the roads read that
 * reference, so creation here has to come before their first use of it; the spawner copies it in
 * its own onCreate.
 */
#include "openworld/traffic/manager.h"

#include "movement/cameras/free_look.h"
#include "openworld/vehicles/player_camera.h"
#include "openworld/vehicles/vehicle_camera.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"

COMPONENT(AIContoller, Component) {
    FIELDS(showStatus, hideStatus, _TPC_player, _TPC_car_bike, player, playerCamera_FLCnew, playerCamera, vehicleCamera,
           currentHumans, maxHumans, humansPrefabs, currentVehicles, maxVehicles, vehiclesPrefabs, frameCount, dt, fps,
           updateRate);
    OPERATIONS(Btn_Active);
}

void AIContoller::onCreate() {
    manager = this;
    // Distance checks measure from this object, so playerCamera must be assigned before creation.
    player = playerCamera->object();
}

void AIContoller::onFrame() {
    if (input::keyPressed(input::Key::R)) scenes::reload();
    if (showStatus) drawStatus();
}

void AIContoller::drawStatus() {
    ++frameCount;
    dt += timing::delta();
    if (dt > 1 / updateRate) {
        fps = static_cast<float>(std::exchange(frameCount, 0)) / dt;
        dt -= 1 / updateRate;
    }
    const auto line = [](float top, std::string text) {
        constexpr float kLeft = 10;
        constexpr float kHeight = 20;
        ui::label(std::move(text), {kLeft, top}, kHeight, colors::kBlack);
    };
    line(30, fmt::format("Max Vehicles: {}/{}", currentVehicles, maxVehicles));
    line(60, fmt::format("Max Humans: {}/{}", currentHumans, maxHumans));
    line(100, "FPS: " + text::fixed(fps, 1));
}
