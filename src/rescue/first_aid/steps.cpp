// The level manager's step cycle and the actions that take one press.

#include <map>

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/kits/car/car.h"
#include "platform/kits/touch/stick.h"
#include "platform/physics/body.h"
#include "platform/ui/text.h"
#include "rescue/actors/ambulance.h"
#include "rescue/actors/guide_arrow.h"
#include "rescue/actors/rescuer.h"
#include "rescue/first_aid/step_script.h"
#include "rescue/level/game_manager.h"

namespace {

// Among the row's `Objects`.
constexpr int kEquipmentTemplate = 1;
constexpr int kLock = 2;
constexpr int kCutLock = 3;

/// The ambulance's heading as it leaves for the hospital, by row.
const std::map<int, float> kLeavingYaw{
    {0, -90}, {1, -90},  {2, -90}, {3, 0},   {4, 0},    {5, -90},  {6, -90}, {7, -40},  {8, -90},
    {9, -90}, {10, -30}, {11, 99}, {12, 80}, {13, 112}, {14, 120}, {16, 90}, {18, -38}, {19, 68},
};

// Silent when the scene has no object of that name.
void playLockSound() {
    if (const Ref<Object> sound = scenes::find("OpenLockSound")) sound->get<audio::Source>()->play();
}

}  // namespace

// Runs the arrival actions of the step that is already current; the step number does not change.
// The work point is looked up again first, so newWorkingCollider is up to date when the actions
// run.
void GameManager::working() {
    InstructionText->text = record().WorkingText[WorkingCount];
    newWorkingCollider = scenes::findWithTag("WorkingCollider");
    for (const first_aid::Action& action : first_aid::stepOf(LevelCount, WorkingCount).arrival) action(*this);
}

// The counter rises first, so text and actions belong to the new step: from step 2 this shows
// WorkingText[3] and runs the advance actions of step 3. The lookup comes before those actions, so
// newWorkingCollider holds the old work point even if one of them makes another.
void GameManager::NextWorking() {
    ++WorkingCount;
    newWorkingCollider = scenes::findWithTag("WorkingCollider");
    showStepText();
    for (const first_aid::Action& action : first_aid::stepOf(LevelCount, WorkingCount).advance) action(*this);
    setStickFeeding(true);
}

void GameManager::setStickFeeding(bool on) const { PlayerCanvas->child(0)->get<kits::Stick>()->setFeeding(on); }

Ref<anim::Animator> GameManager::rescuerAnimator() const { return Player->get<anim::Animator>(); }

Ref<Object> GameManager::heldInstrument() const { return hands()->Instruments[InstrumentCount]; }

void GameManager::moveStretcher(bool out) const {
    ambulance()->Straitcher->get<anim::Animator>()->setBool("Straticher", out);
}

// Swaps the casualty in the scene for the copy that the rescuer carries. The copies are indexed by
// row, not by the level the player chose.
void GameManager::takePatient() const {
    hide(record().Patient);
    show(hands()->patient[LevelCount]);
}

Routine GameManager::showPanelAfter(float seconds) {
    co_await until::seconds(seconds);
    show(Workingpannel);
}

void GameManager::PullButtonFun() {
    hide(Pullbutton);
    rescuerAnimator()->setBool("Pull", true);
    playLockSound();
    startRoutine(Pullwaiting());
}

Routine GameManager::Pullwaiting() {
    co_await until::seconds(1);
    hide(PlayerCanvas);
    // The panel comes 3 seconds after the press, 1 above and 2 in here, and the pull pose ends
    // only then.
    co_await showPanelAfter(2);
    rescuerAnimator()->setBool("Pull", false);
}

void GameManager::GrabButtonFun() {
    hideAll({OpenVanDoor, PlayerCanvas});
    ambulance()->OpenDoors();
    startRoutine(showPanelAfter(1));
}

void GameManager::PickButtonFun() {
    hideAll({PickInstrument, PlayerCanvas});
    rescuerAnimator()->setBool("PickBox", true);
    startRoutine(PickWaiting());
}

// One index serves both lists, so Instruments and AmbulanceObjects must keep the same order. The
// instrument changes places when the panel opens, 2 seconds after the press.
Routine GameManager::PickWaiting() {
    co_await showPanelAfter(2);
    showOnly(hands()->Instruments, InstrumentCount);
    hide(ambulance()->AmbulanceObjects[InstrumentCount]);
    rescuerAnimator()->setBool("PickBox", false);
}

void GameManager::Cutting() {
    hideAll({CuttingButton, PlayerCanvas});
    rescuerAnimator()->setBool("Pull", true);
    playLockSound();
    startRoutine(Cuttingwait());
}

Routine GameManager::Cuttingwait() {
    co_await showPanelAfter(4);
    hide(record().Objects[kLock]);
    show(record().Objects[kCutLock]);
    rescuerAnimator()->setBool("Pull", false);
    // Row 0 keeps its instrument in hand after the cut; the other rows put it away.
    if (LevelCount != 0) hideAll(hands()->Instruments);
}

void GameManager::PickPatientFun() {
    hideAll({pickpatient, PlayerCanvas});
    rescuerAnimator()->setBool("PickPatient", true);
    hideAll(hands()->Instruments);
    show(fadingPanel);
    startRoutine(Pickpatientwaiting());
}

// The patient is swapped 0.4 seconds after the fading panel is shown, and the step panel opens at
// 1.4 seconds.
Routine GameManager::Pickpatientwaiting() {
    co_await until::seconds(0.4f);
    takePatient();
    co_await showPanelAfter(1);
    rescuerAnimator()->setBool("PickPatient", false);
}

void GameManager::Straitcher() {
    hideAll({StraitcherButton, PlayerCanvas});
    startRoutine(loadPatient(3));
}

void GameManager::DoorOpenFun() {
    hideAll({DoorOpenButton, PlayerCanvas});
    ambulance()->OpenDoors();
    startRoutine(loadPatient(2));
}

// Straitcher passes 3: the patient moves from the rescuer to the ambulance at 5 seconds, the doors
// close at 9 and the panel opens at 12. DoorOpenFun passes 2 and gets its panel at 11.
Routine GameManager::loadPatient(float secondsToPanel) {
    moveStretcher(true);
    co_await until::seconds(5);
    show(fadingPanel);
    show(ambulance()->Patients[LevelCount]);
    hide(hands()->patient[LevelCount]);
    moveStretcher(false);
    co_await until::seconds(4);
    ambulance()->CloseDoors();
    co_await showPanelAfter(secondsToPanel);
}

void GameManager::StandtositFun() {
    hideAll({StandtoSitButton, PlayerCanvas});
    hands()->setCheckUp(CheckUp::Kneel);
    startRoutine(showPanelAfter(5));
}

void GameManager::StandUpFun() {
    hideAll({StandUpButton, PlayerCanvas});
    hideAll(hands()->Instruments);
    show(fadingPanel);
    hands()->setCheckUp(CheckUp::Stand);
    takePatient();
    // This comes on top of the increment in NextWorking: pressed at step 4, it leaves 5, and the
    // following NextWorking enters step 6.
    ++WorkingCount;
    startRoutine(showPanelAfter(3));
}

// Each press fills one place. With two places, the first press puts equipment at place 0 and moves
// the trigger to place 1; the second fills place 1, finds no place 2, removes the trigger and ends
// the step. VlcCount must be a valid place when the button is pressed.
void GameManager::VlcPlayerFun() {
    const List<Ref<Object>>& places = record().PatientVlc;
    hide(VlcButton);
    spawn(record().Objects[kEquipmentTemplate], places[VlcCount]->position(), places[VlcCount]->rotation());
    ++VlcCount;
    const Ref<Object> point = scenes::findWithTag("VlcCollider");
    if (places.has(VlcCount)) {
        point->setPoseOf(*places[VlcCount]);
        return;
    }
    destroyNow(point);  // Left to the end of the frame, it would offer its button once more.
    hideAll({heldInstrument(), PlayerCanvas});
    show(Workingpannel);
}

void GameManager::DoorButtonFun() {
    hideAll({DoorButton, PlayerCanvas, PlayerCamera, TouchPad, Player});
    showAll({VehicleCamera, VehicleCanvas});
    destroy(scenes::findWithTag("WorkingCollider"));
    Ambulance->get<physics::Body>()->setKinematic(false);
    Ambulance->get<kits::Car>()->acceptsInput = true;
    Hospital();
    show(ambulance()->Arrow);
    showAll({record().WaytoDrop, VehicleMinimap});
    T_Arrow(kArrowToDrop);
    mapFollows(Ambulance);
    // Rows 15 and 17 have no entry and leave the heading alone; they are the two that endsOnFoot
    // names.
    if (const auto yaw = kLeavingYaw.find(LevelCount); yaw != kLeavingYaw.end()) {
        Ambulance->setEulerAngles({0, yaw->second, 0});
    }
}
