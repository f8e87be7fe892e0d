// The road of a rescue level: its row, the film's skip, the walk to the ambulance and the boarding.

#include "rescue/level/game_manager.h"

#include <array>

#include "movement/cameras/rescuer_camera.h"
#include "platform/audio/source.h"
#include "platform/kits/markers/marker_displays.h"
#include "platform/render/texture.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/keys.h"
#include "progress/modes.h"
#include "rescue/actors/ambulance.h"
#include "rescue/actors/flying_ambulance.h"
#include "rescue/actors/guide_arrow.h"
#include "rescue/actors/rescuer.h"
#include "rescue/level/ambulance_door.h"
#include "rescue/level/choices.h"
#include "rescue/level/stage_keys.h"

using progress::kRescueLevels;
using progress::RescueGame;

namespace {

// The row of each level.
constexpr std::array<int, kRescueLevels> kCityRows{0, 4, 9, 7, 1, 3, 8, 2, 5, 6};
// Animal level 0 is row 11 and level 3 is row 16. Levels 8 and 9 are rows 15 and 17, the two that
// endsOnFoot picks out.
constexpr std::array<int, kRescueLevels> kAnimalRows{11, 19, 18, 16, 12, 13, 10, 14, 15, 17};
constexpr int kSheepRow = 15;
constexpr int kPetRow = 17;

bool isLevel(int level) { return level >= 0 && level < kRescueLevels; }

}  // namespace

COMPONENT(GameManager, RewardedOffer) {
    FIELDS(lvl, Robot, Spider, Player, Ambulance, flyController, CallSound, ambulanceSoundClip, ambulanceBt,
           instrumentBt, soundOn, soundOff, instrumentImg, City_Hpl_Loc, Ani_Hpl_Loc, Ui_RoboFly, Stt_Ply_Pos,
           Vehicles);
    FIELDS(AccidentCollider, HospitalCollide, WorkingCollider, VlcCollider, VehicleCanvas, VehicleCamera,
           VehicleMinimap, PlayerCanvas, PlayerCamera, TouchPad, InstructionPannel, Workingpannel, InstructionText,
           WorkingText, fadingPanel);
    FIELDS(LevelCount, VehicleCount, PatientCount, WorkingCount, VlcCount, InstrumentCount, ParkingImage);
    FIELDS(Pullbutton, OpenVanDoor, PickInstrument, CuttingButton, pickpatient, StraitcherButton, DoorButton,
           StandtoSitButton, PumpHeartButton, StandUpButton, DoorOpenButton, ActiveSprayButton, SprayingButton,
           VlcButton);
    FIELDS(skipbutton, Audios, soundCounter, currentAngle, targetAngle, TimeCount, Timer, _ambulanceLevels,
           newWorkingCollider, Btn_Call, PumpHeart, SprayingFire, FireCount);
    OPERATIONS(skip, Get_Coins, SkiPNow, GamePlay, T_Arrow, AmbulanceSound, asoff, ason, Ltime, Off_Amb_Sound,
               ShuffleSound, Fast_Effect_ON, Fast_Effect_Off, Hospital, SheepSaved, On_End_Amb, Enddd, Okk);
    OPERATIONS(working, NextWorking, PullButtonFun, GrabButtonFun, PickButtonFun, Cutting, PickPatientFun, Straitcher,
               DoorOpenFun, StandtositFun, StandUpFun, PumpHeartFun, PumheartFalse, ActiveSprayingFun, SprayingFun,
               SprayingFalse, VlcPlayerFun, DoorButtonFun);
}

bool GameManager::endsOnFoot() const { return LevelCount == kSheepRow || LevelCount == kPetRow; }

Ref<RobotController> GameManager::hands() const { return Player->get<RobotController>(); }

Ref<AmbulanceController> GameManager::ambulance() const { return Ambulance->get<AmbulanceController>(); }

// The stage and own-end keys are kept in the settings, so values left by an earlier level are
// cleared here before this one reads them. Player is null when no hero was chosen.
void GameManager::onCreate() {
    timing::setScale(1);
    Player = rescue::chosenHero(Robot, Spider);
    settings::setInt(rescue::kStageKey, 0);
    settings::setInt(rescue::kOwnEndKey, 0);
    settings::setInt("Map", 0);
    instance = this;
    RescuerSource::ofRescue = this;
}

void GameManager::onEnable() {
    settings::setInt(rescue::kStageKey, 0);
    // A stored index that the list lacks becomes 0, so Vehicles must have at least one entry.
    VehicleCount = rescue::checkedIndex(settings::getInt(keys::kAmbulance), Vehicles.count(), "ambulance");
    Ambulance = Vehicles[VehicleCount];
}

void GameManager::onStart() {
    settings::setInt(rescue::kStageKey, 0);
    // The row is settled before StarT, which reads its record. Outside the two rescue games
    // LevelCount keeps the value it already has.
    if (rescue::isRescueGame()) chooseRow();
    StarT();
}

void GameManager::chooseRow() {
    const bool animals = progress::rescueGame() == RescueGame::Animal;
    const auto& rows = animals ? kAnimalRows : kCityRows;
    const int level = rescue::chosenLevel();
    // A level outside 0 to 9 has no table entry and is counted on directly: 12 gives row 12 in the
    // city game and row 22 in the animal game.
    const long row = isLevel(level) ? rows.at(level) : static_cast<long>(level) + (animals ? kRescueLevels : 0);
    // When the list lacks the row, the game's first level is played instead: row 0 for the city,
    // row 11 for the animals.
    if (_ambulanceLevels.has(row)) {
        LevelCount = static_cast<int>(row);
    } else {
        logging::warning("There is no rescue level {}; the first is used", level);
        LevelCount = rows.front();
    }
    lvl = LevelCount;
    if (animals && isLevel(level) && endsOnFoot()) settings::setInt(rescue::kOwnEndKey, 1);
}

void GameManager::StarT() {
    show(record().CutScene);
    soundCounter = LevelCount;
    PlayerCamera->get<ThirdPersonOrbitCamBasic>()->player = Player;
    showInstruction();
}

void GameManager::showInstruction() { InstructionText->text = record().levelInstruction; }

void GameManager::showStepText() { WorkingText->text = record().WorkingText[WorkingCount]; }

void GameManager::mapFollows(const Ref<Object>& followed) const {
    // Hidden displays are included, so the map can be given its target while it is not shown.
    for (const Ref<kits::MarkerDisplay>& display :
         VehicleMinimap->getAllInChildren<kits::MarkerDisplay>(Hidden::Include)) {
        display->player = followed;
    }
}

void GameManager::showHospitalMarker() const {
    const bool city = progress::rescueGame() == RescueGame::City;
    setShown(Ani_Hpl_Loc, !city);
    setShown(City_Hpl_Loc, city);
}

void GameManager::Chk_Coins() {
    ads::announce("You Skip Cutscene Successfully.");
    hide(Btn_Call);
    timing::setScale(1);
    if (rescue::isRescueGame()) {
        showHospitalMarker();
        // The animal rows start at 10, so row 16 gives 6 and passes the check. A row that belongs
        // to the other game does not get the player camera here.
        const int firstRow = progress::rescueGame() == RescueGame::City ? 0 : kRescueLevels;
        if (isLevel(LevelCount - firstRow)) show(PlayerCamera);
    } else if (!rescue::isStuntGame()) {
        show(VehicleCamera);
    }
    SkiPNow();
}

void GameManager::SkiPNow() {
    hide(Reward);
    showInstruction();
    // A film with a shot after its call has that shot open the instruction when the casualty is down.
    if (record().Aftermath) {
        show(record().Aftermath);
    } else {
        show(InstructionPannel);
    }
    closeFilm();
    hide(CallSound);
    // The end of the call and the skip button can both have asked; a second grant would reopen the instruction.
    cancelCalls(&RewardedOffer::waitAD_now);
}

// Stops all of this component's routines, not just those of the film, so a first-aid routine under
// way would end before its panel opens. Enter_Amb calls it too, so boarding also closes a film
// that is still showing.
void GameManager::closeFilm() {
    hide(record().CutScene);
    hide(skipbutton);
    hide(record().CallButton);
    stopAllRoutines();
}

// Serves two moments of a rescue level. At stage 0 it stores the row, and Enter_Amb then points
// out the parked ambulance. Level_Deside::Level calls it again with the stage at kBoarded, and
// Enter_Amb boards the real one.
void GameManager::GamePlay() {
    show(VehicleMinimap);
    if (rescue::isRescueGame()) {
        showHospitalMarker();
        show(record().IntoPlay);
        if (settings::getInt(rescue::kStageKey) == 0) {
            if (LevelCount == 0 && progress::rescueGame() == RescueGame::City) instrumentBt->picture = instrumentImg;
            // kBoarded has to differ from the row numbers, or storing the row would count as
            // boarding. Row 0 stores 0, so the stage reads the same as before.
            settings::setInt(rescue::kStageKey, LevelCount);
            // The hand-over brings the rescuer in a moment later; his own arrow is aimed now.
            AmbulanceArrow::pointFrom(*Player, "Dummy");
        }
    } else if (rescue::isStuntGame()) {
        Player->setPoseOf(*Stt_Ply_Pos);
    }
    Enter_Amb();
}

void GameManager::Enter_Amb() {
    const AmbulanceLevels& row = record();
    if (settings::getInt(rescue::kStageKey) != rescue::kBoarded) {
        Level_Deside::InsT->callme();
        show(Audios[LevelCount]);
        return;
    }
    show(row.WayToPick);
    hideAll({Player, PlayerCamera, PlayerCanvas, TouchPad});
    showAll({VehicleCamera, VehicleCanvas});
    Ambulance->setPoseOf(*row.VehiclePoint);
    show(Ambulance);
    // The pick-up trigger is made before the arrow is sent to the casualty; DoorButtonFun keeps
    // the same order for the drop.
    spawn(AccidentCollider, row.PatientPoint->position(), row.PatientPoint->rotation());
    T_Arrow(kArrowToCasualty);
    flyController->MianGroundAmbulance = Ambulance;
    showStepText();
    hide(InstructionPannel);
    show(row.GamePlayObject);
    closeFilm();
}

void GameManager::T_Arrow(int goal) {
    // The position in this list is the goal number, and 4 and 5 share a tag. A goal outside 0 to 5
    // leaves the arrow as it was.
    constexpr std::array kTags{"PickCollider", "DropCollider", "WorkingCollider", "VlcCollider", "Dummy", "Dummy"};
    if (goal < 0 || goal >= std::ssize(kTags)) return;
    // The ways to the casualty and to the drop follow the roads; the arrow leads along them.
    const Ref<Object> way = goal == kArrowToCasualty ? record().WayToPick
                            : goal == kArrowToDrop   ? record().WaytoDrop
                                                     : Ref<Object>{};
    AmbulanceArrow::pointAt(kTags.at(goal), way);
}

// Makes a new trigger at each call, so it should run once per drive; DoorButtonFun calls it as the
// drive begins.
void GameManager::Hospital() {
    spawn(HospitalCollide, record().HospitalPoint->position(), record().HospitalPoint->rotation());
}

// Takes the sheep's row by its constant, whatever row is played, so the list needs at least 16
// rows and that row at least one object.
void GameManager::SheepSaved() {
    show(_ambulanceLevels[kSheepRow].Objects[0]);
    hide(PlayerCanvas);
}

void GameManager::On_End_Amb() { show(Ambulance); }

// The stretcher and the patient change together, so a stretcher rolled back is empty. The patient
// is the row's entry in Patients, the one that loadPatient showed.
void GameManager::presentPatient(bool out) {
    moveStretcher(out);
    setShown(ambulance()->Patients[LevelCount], out);
}
