/*
 * Holds the first-aid script: for each row of the level table, numbered steps made of the actions
 * in `step_actions`. A step's first list opens it, often by placing a work point, and its second
 * holds what follows at that point; a step without a point usually needs just the first. `stepOf`
 * looks a step up by row and number, so the numbers must agree with how the manager's step count
 * moves, gaps included.
 */
#include "rescue/first_aid/step_script.h"

#include <algorithm>
#include <map>

#include "rescue/first_aid/step_actions.h"
#include "rescue/level/game_manager.h"

// The step after a `kLift` is two higher, as its handler counts one itself.
namespace first_aid {
namespace {

using Steps = std::vector<Step>;

// These name fields of the manager, not objects, so the script can be built without a manager;
// `offer` and `withdraw` find the button when they run.
constexpr ButtonField kPull = &GameManager::Pullbutton;
constexpr ButtonField kOpenVan = &GameManager::OpenVanDoor;
constexpr ButtonField kTake = &GameManager::PickInstrument;
constexpr ButtonField kCut = &GameManager::CuttingButton;
constexpr ButtonField kPickUp = &GameManager::pickpatient;
constexpr ButtonField kStretcher = &GameManager::StraitcherButton;
constexpr ButtonField kDrive = &GameManager::DoorButton;
constexpr ButtonField kKneel = &GameManager::StandtoSitButton;
constexpr ButtonField kPump = &GameManager::PumpHeartButton;
constexpr ButtonField kLift = &GameManager::StandUpButton;
constexpr ButtonField kSpray = &GameManager::SprayingButton;

// Indices into the `Instruments` of the rescuer's hands, which `instrument` selects.
constexpr int kCutter = 0;
constexpr int kExtinguisher = 2;
constexpr int kEquipment = 3;

// clang-format off
Steps lockedIn() {
    // The cutter is chosen on the way to the van, before the button that takes it is offered in
    // step 3. Step 4 then leads back to the same work point, now to cut.
    return {
        {1, {sitePoint(0), cameraYaw(168), view(90, -20)}, {offer(kPull), controlsOff, view(176, -8)}},
        {2, {doorPoint(0), instrument(kCutter), withdraw(kPull), turn(276), stepBack, cameraYaw(-70.5f),
             view(291, -20)},
            {controlsOff, offer(kOpenVan), cameraYaw(90), view(76, -23)}},
        {3, {instrument(kCutter), offer(kTake)}},
        {4, {withdraw(kTake), sitePoint(0), view(90, -27)}, {offer(kCut), controlsOff, view(176, -8)}},
        {5, {controlsOff, offer(kPickUp)}},
        {6, {doorPoint(1), turn(276), cameraYaw(-70.5f), view(291, -20), stepBack},
            {controlsOff, offer(kStretcher), cameraYaw(90), view(90, -28)}},
        {7, {doorPoint(2), view(90, -28), face(90)}, {controlsOff, offer(kDrive)}},
    };
}

Steps heartAttack() {
    // No button opens the van in this row: step 3 opens the doors along with offering the lift,
    // and step 6 closes them on the way to the driver's door. Step 3 offers `kLift`, so 5 comes
    // next.
    return {
        {1, {sitePoint(0), face(170), view(168, -37)}, {snap, offer(kKneel), controlsOff, view(94, -20)}},
        {2, {offer(kPump), controlsOff}},
        {3, {controlsOff, openDoors, offer(kLift)}},
        {5, {offer(kStretcher), controlsOff}},
        {6, {doorPoint(2), closeDoors, turn(83), view(-182, -28)}, {offer(kDrive), controlsOff}},
    };
}

Steps twoFires() {
    // The extinguisher chosen in step 2 stays the current instrument until step 9 drops it, as
    // `dropInstrument` goes by the same index. Step 6 sets the count to 8 because the next step is
    // 9.
    return {
        {1, {doorPoint(0), face(-90), view(-50, -22)}, {offer(kOpenVan), face(90), view(80, -22)}},
        {2, {instrument(kExtinguisher), offer(kTake), controlsOff}},
        {3, {sitePoint(0)}, {controlsOff, panel}},
        {4, {offer(kSpray), controlsOff, view(77, -32)}},
        {5, {sitePoint(1), turn(45), view(42, -25)}, {controlsOff, panel, view(90, -25)}},
        {6, {offer(kSpray), view(98, -23), jumpTo(8)}},
        {9, {dropInstrument, sitePoint(2), view(-154, -28)}, {controlsOff, panel}},
        {10, {offer(kKneel), view(12, -33)}},
        {11, {offer(kPump)}},
        {12, {offer(kLift)}},
        {14, {doorPoint(1), face(-90), view(-95, -20)}, {offer(kStretcher), controlsOff, view(86, -27)}},
        {15, {doorPoint(2), face(90)}, {offer(kDrive), controlsOff}},
    };
}

Steps besideTheVanFacingSouth() {
    // The doors open in step 2, together with the lift, so that the stretcher can be offered in
    // step 4 without a stop at the van's doors.
    return {
        {1, {sitePoint(0), view(100, -20)}, {snap, offer(kKneel), controlsOff, view(0, -18)}},
        {2, {offer(kLift), openDoors}},
        {4, {offer(kStretcher), controlsOff}},
        {5, {doorPoint(2), closeDoors, turn(83), view(175, -24)}, {offer(kDrive), controlsOff}},
    };
}

Steps oneFire() {
    // Step 3 sets the count to 4 as soon as it starts, so reaching its point brings up the second
    // list of step 4, whose first is empty. That list sets the count to 5, and 6 follows.
    return {
        {1, {doorPoint(0), turn(280), view(-31, -22)}, {offer(kOpenVan), controlsOff, view(90, -25)}},
        {2, {offer(kTake), instrument(kExtinguisher)}},
        {3, {sitePoint(1), view(126, -28), jumpTo(4)}},
        {4, {}, {offer(kSpray), controlsOff, view(176, -25), jumpTo(5)}},
        {6, {dropInstrument, sitePoint(0), turn(-44)}, {snap, offer(kKneel), controlsOff, view(46, -24)}},
        {7, {offer(kLift)}},
        {9, {doorPoint(1), turn(138), view(-9, -21)}, {offer(kStretcher), controlsOff, view(99, -28)}},
        {10, {doorPoint(2), turn(370), view(99, -28)}, {controlsOff, offer(kDrive)}},
    };
}

Steps besideTheVanFacingWest() {
    // Drives off from door position 1, where the other rows that end with `kDrive` use 2.
    return {
        {1, {sitePoint(0), view(67, -18)}, {snap, offer(kKneel), controlsOff, view(90, -19)}},
        {2, {offer(kLift), openDoors}},
        {4, {offer(kStretcher)}},
        {5, {doorPoint(1), closeDoors, view(282, -24), face(-90)}, {offer(kDrive), controlsOff}},
    };
}

Steps fireAndEquipment() {
    // Two things are fetched from the same door: the extinguisher in step 2 and the equipment in
    // step 5. Whether `offer` or `instrument` stands first makes no difference, as both have run
    // before the button can be pressed.
    return {
        {1, {doorPoint(0), turn(-301), view(-49, -19)}, {offer(kOpenVan), view(90, -26)}},
        {2, {offer(kTake), instrument(kExtinguisher)}},
        {3, {sitePoint(1), view(127, -24)}, {panel}},
        {4, {offer(kSpray), view(174, -25)}},
        {5, {doorPoint(0), turn(-30), view(-36, -21)},
            {controlsOff, offer(kTake), instrument(kEquipment), view(90, -22)}},
        {6, {equipmentPoint, view(148, -24)}},
        {7, {sitePoint(0), turn(-318)}, {snap, offer(kKneel), view(90, -19)}},
        {8, {offer(kLift)}},
        {10, {doorPoint(1), face(-38), view(-30, -20)}, {controlsOff, offer(kStretcher), view(90, -28)}},
        {11, {doorPoint(2), turn(-122), view(90, -28)}, {controlsOff, offer(kDrive)}},
    };
}

// For rows without an ambulance: the rescuer lifts the animal and walks it to the drop point. The
// lift in step 1 makes the next step 3. The ending is the row's own, so `Objects` must hold it at
// index 0.
Steps carriedOnFoot(const Action& toAnimal, const Action& atAnimal, const Action& toDrop) {
    return {
        {1, {sitePoint(0), mapOnRescuer, toAnimal}, {snap, offer(kLift), controlsOff, atAnimal}},
        {3, {dropPoint, toDrop}, {showOwnEnd}},
    };
}

// Fills a place in a list that needs an action but no change.
void nothing(GameManager& /*game*/) {}

/// What differs between the rows that only examine their casualty and load it.
struct Staging {
    // Rows fill these by position, so the order matters: four views, then the optional extras.
    Action toCasualty;
    Action atCasualty;
    Action toVan;
    Action atVan;
    // Both of these run before the next door point is made, which is what lets row 10 pass
    // `removePoint` here.
    Action onLeavingCasualty = nothing;
    Action onLeavingVan = nothing;
    // Row 14 passes `nothing`, which leaves the rescuer where they stopped. As it comes last, the
    // two before it have to be written out as well.
    Action onReachingCasualty = snap;
};

Steps examineAndLoad(const Staging& row) {
    // `atVan` serves twice: on reaching the doors in step 4 and again on leaving for the driver's
    // door in step 6, so the camera keeps its view between them. Row 4, for example, turns to 278
    // and looks along -54 on the way to the van, looks along -182 there, and turns to 83 on
    // leaving.
    return {
        {1, {sitePoint(0), row.toCasualty}, {row.onReachingCasualty, offer(kKneel), controlsOff, row.atCasualty}},
        {2, {offer(kLift)}},
        {4, {row.onLeavingCasualty, doorPoint(1), row.toVan}, {offer(kOpenVan), controlsOff, row.atVan}},
        {5, {offer(kStretcher), controlsOff}},
        {6, {row.onLeavingVan, doorPoint(2), row.atVan}, {offer(kDrive)}},
    };
}

std::map<int, Steps> stepsByRow() {
    // The key is the row's number in the level table. A row that is left out has no steps at all.
    return {
        {0, lockedIn()},
        {1, heartAttack()},
        {2, twoFires()},
        {3, besideTheVanFacingSouth()},
        {4, examineAndLoad({view(83, -19), view(12, -18), view(-54, -19), view(-182, -28), turn(278), turn(83)})},
        {5, oneFire()},
        {6, besideTheVanFacingWest()},
        {7, examineAndLoad({view(90, -19), view(0, -18), view(-55, -20), view(93, -28)})},
        {8, examineAndLoad({view(82, -20), view(-74, -18), view(-74, -18), view(88, -28), faceInWorld(-90)})},
        {9, fireAndEquipment()},
        {10, examineAndLoad({view(-228, -18), view(-217, -30), view(-31, -21), view(-215, -26), removePoint,
                             removePoint})},
        {11, examineAndLoad({view(0, -18), view(-85, -10), view(140, -27), view(300, -28)})},
        {12, examineAndLoad({view(255, -29), view(255, -30), view(116, -25), view(-84, -28)})},
        {13, examineAndLoad({view(-55, -24), view(-168, -23), view(-230, -23), view(-16, -28)})},
        {14, examineAndLoad({view(-45, -20), view(-50, -25), view(-211, -21), view(-53, -28), nothing, nothing,
                             nothing})},
        {15, carriedOnFoot(view(297, -41), view(216, -20), view(75, -2))},
        {16, examineAndLoad({view(-90, -22), view(-185, -20), view(86, -25), view(294, -28)})},
        {17, carriedOnFoot(view(208, -20), view(200, -13), view(0, -18))},
        {18, examineAndLoad({view(141, -24), view(142, -21), view(-18, -21), view(140, -28)})},
        {19, examineAndLoad({view(254, -25), view(148, -20), view(72, -20), view(229, -28)})},
    };
}
// clang-format on

}  // namespace

Step stepOf(int row, int number) {
    // Built on the first call and kept, as the lists do not depend on the state of the game.
    static const std::map<int, Steps> script = stepsByRow();
    const auto steps = script.find(row);
    if (steps == script.end()) return {};
    const auto step = std::ranges::find(steps->second, number, &Step::number);
    // Gaps are normal and give an empty step: in row 1, number 4 finds nothing, while 5 offers the
    // stretcher. The result is a copy, so a caller can change it without touching the script.
    return step == steps->second.end() ? Step{} : *step;
}

}  // namespace first_aid
