/*
 * Handles an ambulance's arrival at the casualty and at the hospital, both noticed as tagged
 * triggers. At the casualty, control passes from the vehicle to the rescuer on foot: the ambulance
 * is parked, its camera and canvas are hidden, and the player's are shown. Ground and flying
 * ambulances share this component; flies() tells them apart by the Flight sibling, and only a
 * ground one registers as `instance`.
 */
#include "rescue/actors/ambulance.h"

#include "movement/cameras/orbit_camera.h"
#include "platform/animation/animator.h"
#include "platform/kits/car/car.h"
#include "platform/kits/flight/flight.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"
#include "rescue/actors/flying_ambulance.h"
#include "rescue/actors/guide_arrow.h"
#include "rescue/level/game_manager.h"
#include "rescue/markers/placements.h"
#include "rescue/results/ui_handler.h"

COMPONENT(AmbulanceController, Component) {
    FIELDS(PlayerPoint, DoorPosition, Straitcher, Patients, AmbulanceObjects, newother, Arrow, lights, doors,
           PickParking, DropParking);
    OPERATIONS(DoSomething, OpenDoors, CloseDoors, Okkkk, Ennnd);
}

bool AmbulanceController::flies() const { return static_cast<bool>(sibling<kits::Flight>()); }

void AmbulanceController::onEnable() {
    if (const Ref<kits::Car> car = sibling<kits::Car>()) car->makePlayer();
    if (!flies()) return;
    // Read again at each enabling, so the flying ambulance's arrow starts with whatever target the
    // ground one has by then.
    const Ref<Object> groundArrow = GameManager::instance->ambulance()->Arrow;
    Arrow->get<AmbulanceArrow>()->target = groundArrow->get<AmbulanceArrow>()->target;
}

void AmbulanceController::onStart() {
    if (!flies()) instance = this;
}

void AmbulanceController::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("PickCollider")) {
        // Landing comes first: it moves the ground ambulance here and shows it, and DoSomething
        // then parks that one.
        if (flies()) GameManager::instance->flyController->GroundControlsHandler();
        other.object().setTag("Untagged");
        GameManager::instance->ambulance()->DoSomething();
        destroy(other.object());
    } else if (other.hasTag("DropCollider")) {
        Ui_Handler::instance->GameCompleted();
        destroy(other.object());
    }
}

void AmbulanceController::DoSomething() {
    GameManager& game = *GameManager::instance;
    object().setPoseOf(*game.record().vehiclePickPoint);
    sibling<physics::Body>()->setKinematic(true);
    hideAll({game.VehicleCamera, game.VehicleCanvas});
    // The exit point turns before its pose is copied, so the rescuer steps out with the new
    // facing.
    if (const Ref<LookAtPatient> facing = PlayerPoint->get<LookAtPatient>()) facing->turn();
    game.Player->setPoseOf(*PlayerPoint);
    game.PlayerCamera->setRotation(game.Player->rotation());
    // The camera's rotation and its orbit angle both take the player's heading, so the two agree
    // from the start.
    OrbitCamera::on(game.PlayerCamera)->angleH = game.Player->eulerAngles().y;
    showAll({game.Player, game.PlayerCamera, game.TouchPad, game.Workingpannel});
    game.showStepText();
    PickParking = false;
    hideAll({game.VehicleMinimap, game.record().WayToPick, Arrow});
}

void AmbulanceController::setDoorsOpen(bool open) {
    for (const Ref<anim::Animator>& door : doors) {
        if (door) door->setBool("Open", open);
    }
}

void AmbulanceController::Ennnd() {
    // The body is optional here, whereas DoSomething requires one.
    if (const Ref<physics::Body> body = sibling<physics::Body>()) body->setKinematic(true);
    hide(Arrow);
    OpenDoors();
}
