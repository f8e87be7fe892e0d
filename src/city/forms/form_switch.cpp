/*
 * Keeps the controller's state in step with the form in play. `my_Player` is the hub: it clears
 * the controls, cameras, health objects and flags of all forms through a table of member pointers,
 * then switches on those of one. After that it seats the hero inside the new form or frees him
 * from it. The hero's own flight is a separate state on top of this, which ends whenever
 * `my_Player` runs. The spawner learns whom to chase, and of changes in flight, through the small
 * methods at the end.
 */
#include "city/forms/form_switch.h"

#include "city/enemies/extras.h"
#include "city/enemies/spawner.h"
#include "city/forms/player_form.h"
#include "city/forms/tank.h"
#include "city/powers/power_handler.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/kits/character/character.h"
#include "platform/kits/character/character_input.h"
#include "platform/kits/traffic/traffic.h"
#include "platform/physics/body.h"
#include "platform/physics/colliders.h"
#include "platform/ui/canvas.h"
#include "traversal/climbing/character_climber.h"

namespace {

constexpr int kFullPoints = 500;
constexpr int kReducedPoints = 250;
constexpr int kFirstReducedLevel = 7;

/// The controller's fields for one form.
struct FormFields {
    // Pointers to members let one loop treat all forms alike, instead of a branch for each form.
    Ref<Object> FormSwitch::*object;
    Ref<Object> FormSwitch::*controls;
    Ref<Object> FormSwitch::*camera;
    List<Ref<Object>> FormSwitch::*healthObjects;
    Ref<Object> FormSwitch::*roadsidePoint;
    bool FormSwitch::*flag;
    // Set for the forms whose kills keep their full worth on late levels too.
    bool keepsFullPoints;
};

using S = FormSwitch;
/// By `Form`.
constexpr std::array<FormFields, 7> kForms{{
    {&S::Spidy, &S::Ui_C_Robot, &S::Cam_Robot, &S::Hp_Spidy, &S::R_Spidy, &S::is_Sdy, false},
    {&S::Vehicle, &S::Ui_C_Car, &S::Cam_Car, &S::Hp_Vehicle, &S::R_Vehicle, &S::is_Car, false},
    {&S::FlyingVehicle, &S::Ui_C_FlyCar, &S::Cam_FlyCar, &S::Hp_FlyingVehicle, &S::R_FlyingVehicle, &S::is_Flying_Car,
     true},
    {&S::Tank, &S::Ui_C_Tank, &S::Cam_Tank, &S::Hp_Tank, &S::R_Tank, &S::is_Tank, false},
    {&S::Dino, &S::Ui_C_Dino, &S::Cam_Dino, &S::Hp_Dino, &S::R_Dino, &S::is_Dino, false},
    {&S::Helicoper, &S::Ui_C_Heli, &S::Cam_Helicopter, &S::Hp_Helicoper, &S::R_Helicoper, &S::is_Helicopter, true},
    {&S::Makkdi, &S::Ui_C_Makkdi, &S::Cam_Makkdi, &S::Hp_Makkdi, &S::R_Makkdi, &S::is_Mkd, true},
}};

int pointsPerKill(bool keepsFullPoints, int level) {
    // Levels count from 0, so the cut starts with the eighth: at level 7 a kill as the tank brings
    // 250, as the flying car 500.
    return keepsFullPoints || level < kFirstReducedLevel ? kFullPoints : kReducedPoints;
}

template <class... Kinds>
void switchComponents(const Object& object, bool enabled) {
    // A kind that the object lacks is skipped, so one list of components can serve differently
    // equipped objects.
    const auto switchOne = [enabled](const auto& component) {
        if (component) component->setEnabled(enabled);
    };
    (switchOne(object.get<Kinds>()), ...);
}

}  // namespace

COMPONENT(FormSwitch, Component) {
    FIELDS(Spidy, Vehicle, FlyingVehicle, Tank, Dino, Helicoper, Makkdi);
    FIELDS(Ui_C_Robot, Ui_C_Car, Ui_C_FlyCar, Ui_C_Tank, Ui_C_Dino, Ui_C_Heli, Ui_C_Makkdi, U_Car, U_Tank);
    FIELDS(Cam_Robot, Cam_Car, Cam_FlyCar, Cam_Tank, Cam_Dino, Cam_Helicopter, Cam_Makkdi);
    FIELDS(Hp_Spidy, Hp_Vehicle, Hp_FlyingVehicle, Hp_Tank, Hp_Dino, Hp_Helicoper, Hp_Makkdi);
    FIELDS(R_Spidy, R_Vehicle, R_FlyingVehicle, R_Tank, R_Dino, R_Helicoper, R_Makkdi);
    FIELDS(is_Sdy, is_Car, is_Flying_Car, is_Tank, is_Dino, is_Helicopter, is_Mkd, Main_Player);
    FIELDS(isFlyMode, is_Sdy_G_F, _Fly_Off, _Fly_On, Chk_In_Out, Time_in_out, InOut, IO);
    FIELDS(Control_Panel, Chk_Canves, Need_Stop, my_GameLevel, Player_Demage);
    FIELDS(Level_0, Level_1, Level_2, Level_3, Level_4, Level_5, Level_6, Level_7);
    FIELDS(enemy_Ref, traffic_Ref, tankController, Music_General);
    FIELDS(TransformToCarSound, TransformToTankSound, TransformToHeliSound);

    OPERATIONS(my_Player, PlayAudioClip, SetActiveTransformRobot, SetActiveTransformToCar, VehicleFlyMode,
               TransformRobotToTank, Transform_R_2_Dino, Transform_D_2_Robot, Transform_Spider_2_Makkdi,
               Transform_Makkdi_2_Spider, TransformToHelicopter, TransformPlayer);
    OPERATIONS(mtm_Spidy2Car, mtm_Spidy2Car2FlyCar, mtm_Spidy2Tank, mtm_Spidy2Dino, mtm_Spidy2Makkdi,
               mtm_Makkdi2Spidy2Dino, mtm_Makkdi2Spidy2Car, mtm_Makkdi2Spidy2Car2FlyCar, mtm_Makkdi2Spider2Tank,
               mtm_Dino2Spidy, mtm_Dino2Spidy2Car, mtm_Dino2Spidy2Car2CarFly, mtm_Dino2Spidy2Tank,
               mtm_Dino2Spidy2Makkdi, mtm_Car2Spidy, mtm_Car2FlyCar, mtm_Car2Spidy2Tank, mtm_Car2Spidy2Dino,
               mtm_Car2Spidy2Makkdi, mtm_CarFly2Car, mtm_CarFly2Car2Spidy, mtm_CarFly2Car2Spidy2Tank,
               mtm_CarFly2Car2Spidy2Dino, mtm_CarFly2Car2Spidy2Makkdi, mtm_Tank2Spidy, mtm_Tank2Spidy2Car,
               mtm_Tank2Spidy2Car2CarFly, mtm_Tank2Spidy2Dino, mtm_Tank2Spidy2Makkdi);
    OPERATIONS(Btn_S2Car, Btn_C2Tank, Btn_T2Dino, Btn_D2Makkdi, Btn_M2CarFly, Btn_Cf2Spider, Btn_Fly_Active, Btn_Sg2Sf,
               Btn_Sg2Sf_Off, Btn_Road_Ui, _Level_Player, _LevelOff, myFly, inoutCall, ChangeTankCamera, TPm_RJ_true,
               TPm_RJ_false, TPm_RJ_RollGame, HeliToRobotCameraOnComplete, PR_Reset);
    OPERATIONS(mtm_Spidy2Spidy, mtm_Makkdi2Makkdi, mtm_Dino2Dino, mtm_Car2Car, mtm_CarFly2CarFly, mtm_Tank2Tank,
               mtm_Spidy2Helicopter, RobotToHeliCameraOnComplete, RobotToTankOnCompleted, TankToRobotOnCompleted,
               OnCompleteRobotTransformation, Trans_Car_2_Fly, Trans_FlyCar_2_Car);
}

// The enumerator's number is the row index, so the order of `kForms` must match that of `Form`. A
// value past the last row makes `at` throw.
Ref<Object> FormSwitch::objectOf(Form form) const { return this->*kForms.at(static_cast<int>(form)).object; }

void FormSwitch::PlayAudioClip(const Shared<audio::Sound>& clip) {
    if (Music_General) Music_General->playOneShot(clip);
}

void FormSwitch::my_Player(int form) {
    // Remembered here because `setHeroFlying(false)` clears `isFlyMode`, while the spawner is told
    // only at the end.
    const bool heroFlew = isFlyMode;
    if (heroFlew) setHeroFlying(false);
    // Clearing all forms, not just the last one, means that the result does not depend on which
    // form was in play or whether the same form is set twice.
    for (const FormFields& fields : kForms) {
        hideAll({this->*fields.controls, this->*fields.camera});
        hideAll(this->*fields.healthObjects);
        show(this->*fields.roadsidePoint);
        this->*fields.flag = false;
    }
    // Any other number leaves the controls, cameras and health objects hidden and the flags false,
    // while `Main_Player` and the points stay as they were.
    if (form >= 0 && form < std::ssize(kForms)) {
        const FormFields& fields = kForms.at(form);
        Main_Player = this->*fields.object;
        this->*fields.flag = true;
        Player_Demage = pointsPerKill(fields.keepsFullPoints, my_GameLevel);
        hide(this->*fields.roadsidePoint);
        showAll({this->*fields.controls, this->*fields.camera});
        showAll(this->*fields.healthObjects);
    }
    // Car and tank each have a part of their own in the driving controls; for the other forms
    // these two objects are left as they are.
    if (is_Car || is_Tank) showOnly({U_Car, U_Tank}, is_Car ? 0 : 1);
    chaseWithSpawner(Spidy);
    if (traffic_Ref) traffic_Ref->Player = Spidy;
    // Reads `Main_Player`, so it must follow the block that sets it.
    seatHero();
    // Told last, once the flags describe the new form and the hero's flight has ended.
    if (heroFlew) tellSpawner();
}

void FormSwitch::seatHero() {
    Chk_In_Out = Main_Player != Spidy;
    // Each form except the hero must carry a `Player_Follow_Main`, whose `InOut` becomes his
    // parent during the ride.
    Spidy->setParent(Chk_In_Out ? Main_Player->get<Player_Follow_Main>()->InOut : nullptr);
    // `IO` holds what was last applied, so the components are switched only when a ride begins or
    // ends. From car to flying car both values are true, and the hero merely changes his parent.
    if (Chk_In_Out != IO) inoutCall(Chk_In_Out);
    if (Chk_In_Out) callAfter(Time_in_out, &FormSwitch::PR_Reset);
}

void FormSwitch::PR_Reset() {
    // The hero may have left the form during the wait of `Time_in_out` seconds; then there is no
    // seat to put him in.
    if (!Chk_In_Out) return;
    Spidy->setPoseOf(*Main_Player);
    show(Spidy);
}

void FormSwitch::inoutCall(bool riding) {
    IO = riding;
    for (const Ref<Object>& part : InOut) setShown(part, !riding);
    switchComponents<anim::Animator, myPowerHandler, kits::Character, kits::CharacterInput, vFreeClimb, Player,
                     Road_Player_Name, Player_Follow_Main, audio::Source>(*Spidy, !riding);
    // A kinematic body is not moved by forces or collisions, and a trigger collider blocks
    // nothing, so the passenger neither drops out of the form nor pushes against it.
    Spidy->get<physics::Body>()->setKinematic(riding);
    Spidy->get<physics::CapsuleCollider>()->isTrigger = riding;
    // The object itself stays active on a ride as well; only the parts and components above go
    // off.
    show(Spidy);
}

void FormSwitch::Btn_Fly_Active() {
    setHeroFlying(!isFlyMode);
    // Must follow the toggle, since it reads the new `isFlyMode`. At level 8 taking off raises a
    // kill from 250 to 500, and landing takes it back to 250.
    Player_Demage = pointsPerKill(isFlyMode, my_GameLevel);
    tellSpawner();
}

void FormSwitch::setHeroFlying(bool flying) {
    isFlyMode = is_Sdy_G_F = flying;
    const Ref<myPowerHandler> powers = Spidy->get<myPowerHandler>();
    if (flying) {
        powers->my_Fly_On();
    } else {
        powers->my_Fly_Off();
    }
}

void FormSwitch::Btn_Sg2Sf() {
    Btn_Fly_Active();
    hide(_Fly_Off);
    show(_Fly_On);
}

void FormSwitch::Btn_Road_Ui(bool shown) {
    Chk_Canves = shown;
    // Empty entries in the list are passed over.
    for (const Ref<ui::Canvas>& canvas : Control_Panel) {
        if (canvas) canvas->setEnabled(shown);
    }
}

void FormSwitch::chaseWithSpawner(const Ref<Object>& form) {
    // An anchor follows the form in play by itself.
    const bool anchored = enemy_Ref && enemy_Ref->Player && enemy_Ref->Player->get<SpawnerPositions>();
    // A spawner whose `Player` is still empty counts as not anchored and is given the form.
    if (enemy_Ref && !anchored) enemy_Ref->Player = form;
}

void FormSwitch::tellSpawner() {
    if (enemy_Ref) enemy_Ref->GameModeChanged();
}

void FormSwitch::myFly(int flying) {
    if (!enemy_Ref) return;
    // The target is set before the spawner changes mode. Values other than 0 and 1 change nothing.
    if (flying == 1) {
        chaseWithSpawner(Main_Player);
        enemy_Ref->On_Fly();
    } else if (flying == 0) {
        // Back on the ground the target is the hero's object again, even when he sits in a car,
        // because he is parented to it and moves along.
        chaseWithSpawner(Spidy);
        enemy_Ref->Off_Fly();
    }
}

void FormSwitch::ChangeTankCamera() { tankController->switchCamera(); }

void FormSwitch::setHeroJumping(bool jumping) {
    // While the hero's object is inactive the request is dropped, not kept for later.
    if (Spidy->active()) Spidy->get<anim::Animator>()->setBool("myJump", jumping);
}

void FormSwitch::TPm_RJ_RollGame() {
    if (Spidy->active()) Spidy->get<myPowerHandler>()->Roll_Game(city::kRollLanded);
}

void FormSwitch::HeliToRobotCameraOnComplete() { Main_Player->get<physics::Body>()->useGravity = true; }
