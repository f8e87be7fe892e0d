/*
 * Supplies the actions that the step lists are made of: they place work points, offer buttons,
 * turn the rescuer and the camera, and set the step count. Functions that take an index, an angle
 * or a button return an action that remembers it; the others are actions themselves. Either way
 * the manager is passed in when the action runs, so the row, the doors and the instruments are
 * looked up at that moment.
 */
#include "rescue/first_aid/step_actions.h"

#include "movement/cameras/rescuer_camera.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"
#include "rescue/actors/ambulance.h"
#include "rescue/actors/guide_arrow.h"
#include "rescue/actors/rescuer.h"
#include "rescue/level/game_manager.h"

namespace first_aid {
namespace {

constexpr Vec3 kStepBack{-2.5f, 0, 0};

void makePoint(GameManager& game, const Ref<Object>& pattern, const Object& place) {
    destroyNow(game.newWorkingCollider);
    const Ref<Object> point = spawn(pattern, place.position(), place.rotation());
    show(game.PlayerCanvas);
    // The arrow is given the tag and not the object, so its aim depends on how `pattern` is
    // tagged.
    AmbulanceArrow::pointAt(point->tag());
}

}  // namespace

Action sitePoint(int index) {
    return [=](GameManager& game) { makePoint(game, game.WorkingCollider, *game.record().WorkingPoints[index]); };
}

Action doorPoint(int index) {
    return [=](GameManager& game) { makePoint(game, game.WorkingCollider, *game.ambulance()->DoorPosition[index]); };
}

void equipmentPoint(GameManager& game) { makePoint(game, game.VlcCollider, *game.record().PatientVlc[0]); }

void dropPoint(GameManager& game) { makePoint(game, game.HospitalCollide, *game.record().HospitalPoint); }

// Finds the point by tag, so in a list it belongs before the action that makes a new point; after
// it, the search could find the new one.
void removePoint(GameManager& /*game*/) { destroy(scenes::findWithTag("WorkingCollider")); }

Action offer(ButtonField button) {
    return [=](GameManager& game) { show(game.*button); };
}

Action withdraw(ButtonField button) {
    return [=](GameManager& game) { hide(game.*button); };
}

void controlsOff(GameManager& game) { hide(game.PlayerCanvas); }

void panel(GameManager& game) { show(game.Workingpannel); }

void mapOnRescuer(GameManager& game) {
    show(game.VehicleMinimap);
    game.mapFollows(game.Player);
}

Action view(float horizontal, float vertical) {
    return [=](GameManager& game) {
        const Ref<ThirdPersonOrbitCamBasic> orbit = game.PlayerCamera->get<ThirdPersonOrbitCamBasic>();
        orbit->angleH = horizontal;
        orbit->angleV = vertical;
    };
}

Action cameraYaw(float yaw) {
    return [=](GameManager& game) {
        const Quat rotation = game.PlayerCamera->rotation();
        game.PlayerCamera->setEulerAngles({rotation.x, yaw, rotation.z});
    };
}

Action face(float yaw) {
    return [=](GameManager& game) { game.Player->setLocalEulerAngles({0, yaw, 0}); };
}

Action turn(float yaw) {
    // With the manager unturned, 276 faces the same way as -84, and 370 the same way as 10.
    return [=](GameManager& game) { game.Player->setLocalEulerAngles({0, yaw + game.object().localRotation().y, 0}); };
}

Action faceInWorld(float yaw) {
    return [=](GameManager& game) { game.Player->setEulerAngles({0, yaw, 0}); };
}

// Takes over the work point's rotation too, so it replaces what an earlier `face` or `turn` has
// set.
void snap(GameManager& game) { game.Player->setPoseOf(*game.record().WorkingPoints[0]); }

void stepBack(GameManager& game) { game.Player->moveBy(kStepBack); }

Action instrument(int index) {
    return [=](GameManager& game) { game.InstrumentCount = index; };
}

void dropInstrument(GameManager& game) {
    // The instrument is found by `InstrumentCount`, so no other `instrument` action may come
    // between the pick-up and the drop. It leaves its parent first, so that it stops following the
    // hand once it has a body of its own.
    const Ref<Object> held = game.hands()->Instruments[game.InstrumentCount];
    held->setParent(nullptr);
    held->add<physics::Body>();
    held->get<physics::BoxCollider>()->setEnabled(true);
}

void openDoors(GameManager& game) { game.ambulance()->OpenDoors(); }

void closeDoors(GameManager& game) { game.ambulance()->CloseDoors(); }

Action jumpTo(int step) {
    return [=](GameManager& game) { game.WorkingCount = step; };
}

void showOwnEnd(GameManager& game) {
    show(game.record().Objects[0]);
    controlsOff(game);
}

}  // namespace first_aid
