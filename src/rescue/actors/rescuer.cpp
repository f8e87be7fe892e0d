/*
 * Turns the rescuer's trigger contacts into level events, choosing by the tag of the collider.
 * Entering starts one-off work such as treatment, the drop or boarding a car, while staying in
 * contact repeats whatever must hold meanwhile. Most of the effects go through the shared
 * GameManager and the current StuntRun, so these must exist before a matching trigger is touched.
 */
#include "rescue/actors/rescuer.h"

#include "movement/behaviours/flight_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/kits/touch/touch_button.h"
#include "platform/navigation/agent.h"
#include "platform/physics/colliders.h"
#include "rescue/first_aid/step_parts.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"
#include "rescue/level/stunt_run.h"
#include "rescue/results/ui_handler.h"

namespace {

constexpr int kTouchButtonChild = 3;
constexpr int kDriverChild = 13;
constexpr float kOwnEndLead = 3.5f;
constexpr float kLeapSeconds = 1.8f;
constexpr float kTakeCarSeconds = 0.4f;

}  // namespace

COMPONENT(RobotController, Component) {
    FIELDS(pos, Instruments, patient, Arrow, once);
    OPERATIONS(CallLevelComplete);
}

void RobotController::setCheckUp(CheckUp pose) { sibling<anim::Animator>()->setInt("CheckUp", static_cast<int>(pose)); }

void RobotController::CallLevelComplete() { Ui_Handler::instance->GameCompleted(); }

// Runs repeatedly during contact, so the rescuer stays pinned to the work point's pose, while
// onTriggerEnter does that point's one-time part.
void RobotController::onTriggerStay(physics::Collider& other) {
    if (other.hasTag("WorkingCollider")) {
        object().setPoseOf(other.object());
    } else if (other.hasTag("Cutter")) {
        other.object().setParent(object());
    } else if (other.hasTag("VlcCollider")) {
        show(GameManager::instance->VlcButton);
    }
}

void RobotController::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("WorkingCollider")) {
        reachWorkPoint(other.object());
    } else if (other.hasTag("DropCollider")) {
        reachDropPoint(other.object());
    } else if (other.hasTag("start_stunt")) {
        leapIntoCar();
    } else if (other.hasTag("DrivingCar") || other.hasTag("DrivingCar2") || other.hasTag("DrivingCar3")) {
        takeCar(other.object());
    }
}

void RobotController::reachWorkPoint(Object& point) {
    // The flag lives on the point, not on the rescuer: each point starts its work once, and
    // walking back into it changes nothing.
    if (std::exchange(point.get<WorkingCheck>()->once, true)) return;
    hide(point.child(0));
    // FlyToggle flips the state, so it is called only while flying; otherwise it would start a
    // flight.
    if (const Ref<FlyBehaviour> flight = sibling<FlyBehaviour>(); flight && flight->fly) flight->FlyToggle();
    GameManager& game = *GameManager::instance;
    hide(game.PlayerCanvas);
    game.setStickFeeding(false);
    game.working();
}

void RobotController::reachDropPoint(Object& point) {
    GameManager& game = *GameManager::instance;
    // Ending on foot stops the input, hides the carried casualty of this level and delays
    // completion by 3.5 seconds. Otherwise the level completes at once. `patient` needs an entry
    // at index LevelCount.
    if (game.endsOnFoot()) {
        game.setStickFeeding(false);
        game.PlayerCanvas->child(kTouchButtonChild)->get<kits::TouchButton>()->setFeeding(false);
        hide(patient[game.LevelCount]);
        game.working();
        callAfter(kOwnEndLead, &RobotController::CallLevelComplete);
    } else {
        CallLevelComplete();
    }
    destroy(point);
}

void RobotController::leapIntoCar() {
    const Ref<anim::Animator> animator = sibling<anim::Animator>();
    animator->setLayerWeight(0, 1);
    animator->play("StuntJump", 0);
    StuntRun::current->boardAfter(kLeapSeconds);
}

void RobotController::takeCar(Object& trigger) {
    const Ref<StuntRun> stunt = StuntRun::current;
    // A plain "DrivingCar" trigger matches neither test and leaves the car choice as it was.
    if (trigger.hasTag("DrivingCar2")) stunt->chooseSpareCar(1);
    if (trigger.hasTag("DrivingCar3")) stunt->chooseSpareCar(2);
    if (rescue::isRescueGame()) show(GameManager::instance->fadingPanel);
    hide(trigger);
    stunt->boardAfter(kTakeCarSeconds);
}

COMPONENT(RoboOD, Component) {}

void RoboOD::showDriver(bool shown) {
    const Ref<GameManager> game = GameManager::instance;
    // onDisable can also run while the scene is torn down, when the ambulance may already be gone,
    // hence the checks before its child is touched.
    if (scenes::unloading() || !rescue::isRescueGame() || !game || !game->Ambulance) return;
    setShown(game->Ambulance->child(kDriverChild), shown);
}

COMPONENT(FollowDestiny, Component) { FIELDS(destiny, nm); }

void FollowDestiny::onFrame() {
    // The agent is looked up on the first frame and then kept, unless `nm` was set beforehand.
    if (!nm) nm = sibling<nav::Agent>();
    nm->setDestination(destiny->position());
}
