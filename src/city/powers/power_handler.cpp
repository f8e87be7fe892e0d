// The hero's parts, his camera, his flight and his jump.
#include "city/powers/power_handler.h"

#include "city/cameras/shoulder_cameras.h"
#include "city/level/city_controller.h"
#include "city/movement/city_flight.h"
#include "city/movement/city_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/character/character.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progress/city_record.h"
#include "shell/modes/mode_lock.h"

namespace {
constexpr float kFlightCheckDelay = 1;
constexpr float kSmoothingToEasing = 60;  ///< Over a camera smoothing, the easing rate of the orbit camera's offsets.
constexpr float kFlightStartDelay = 0.269f;
}  // namespace

COMPONENT(myPowerHandler, SwingMoves) {
    FIELDS(Cam_Sdy, CamCam, Ui_Sdy, Ui_Pad_Sdy, Ui_Move_Sdy, Shedow, Btn_Remove, Btn_Remove_1, Btn_Remove_2, allow_Hit);
    FIELDS(TryFly, TF_Active_Level_1, TF_DoNot_Fly, TF_Do_Fly, _Level, _Mode);
    FIELDS(g_min_X, g_max_X, g_Distance, g_Smooth, g_Height, b_min_X, b_max_X, b_Distance, b_Smooth, b_Height,
           Fast_Effect, min_FOV, max_FOV);
    FIELDS(chk_Fly, Fly_Road, Fly_Partical, Fly_In_Speed, Fly_Out_Speed, Wings_Allow, Wing, Wings);
    FIELDS(iUp, iDown, UpLocation, Up, Down, Up_Speed, Down_Speed, Set_Up_Value, Set_min_Y_Value);
    FIELDS(powerID, _myPower_Now, doFly, Main_Cam, Fly_Cam, PowerParticles, thunderBoltHit, flyPuch, JumpBlast,
           IgnoreLayer, DammAge, EffectRadius, RJ_Now, val, auDio, Main_Idel, mixamo, Rollor_Idel);
    FIELDS(laserBeamStart, laserBeamLoop, laserBeamEnd, laserBeamStartPoint, laserBeamLength, isLaserBeam);
    FIELDS(Jump, J_tme, J_OrgH, J_Chg);
    FIELDS(RaycASt, DisTroy, TakeDam, BuLLet, Aim, rc_DisT, Ray_Pos_Rot, Emy_Layer, BuLLet_Loop, B_Point_Pos_Rot, BuLL);
    FIELDS(allow_WD, Web, WebDam, HolD, WebObj, Web_Point_P_R, Emy_fnd, Emy_max_Dst, Emy_Near, All_Enemy);
    FIELDS(Lr_Rope, startpoint, totalTime, SwIng2B, at_Climb, move2B, move2Self, ropeNow, swingLayer, gBuil, UI_Rope,
           UI_Other, SkyPower);

    OPERATIONS(my_Fly_On, my_Fly_Off, Now_Up, Now_Down, Fire, Btn_Jump, On_Fast, Off_Fast, Power_AcTive, Roll_Game,
               FC_On, FC_Off, eLock_On, eLock_Off, Hit_Yes, Hit_No, Btn_RoLLer_On, Btn_RoLLer_Off, Pad_On, Pad_Off,
               my_LR_Rope, Chk_Climb);
    OPERATIONS(onGround_Yes, onGround_No, chk_Hit, Effect, DisablePowerJump, StartLaserBeam, wait, restoreGravity,
               Startjum1, MoveForSkySwing, disch, DetectHurdleR, DetectHurdleS, downcam, Js_Off);
}

physics::Body& myPowerHandler::body() const { return *Pkg_Sdy->get<physics::Body>(); }
anim::Animator& myPowerHandler::animator() const { return *Pkg_Sdy->get<anim::Animator>(); }
render::Line& myPowerHandler::line() const { return *Lr_Rope; }
kits::Character& myPowerHandler::character() const { return *Pkg_Sdy->get<kits::Character>(); }
vFreeClimb& myPowerHandler::climber() const { return *Pkg_Sdy->get<vFreeClimb>(); }

void myPowerHandler::onCreate() {
    mph_Inst = this;
    ClimbWatcher::current = this;
    CamCam = Cam_Sdy->object().child(0);
    robe_swing = animator().layerIndex("SwingSpider");
    flight_ = Pkg_Sdy->get<FlyBehaviournew>();
    onGround_Yes();
    Hit_Yes();
}

void myPowerHandler::onEnable() {
    show(Shedow);
    showWings(chk_Fly);
    bulletLoop();
    searchEnemies();
    if (Btn_Remove) removeButtons();
    // The exchange marks the attempt and gives the old mark, so the check is booked on the first
    // enabling only. While TryFly is off the mark stays unset, and a later enabling can still use
    // it.
    if (TryFly && !std::exchange(triedFlight_, true)) callAfter(kFlightCheckDelay, &myPowerHandler::chk_TryFly);
}

void myPowerHandler::onDisable() {
    // This step only hides the ball's sound. It comes before the test for unloading, so the sound
    // goes in either case, while RJ_Now and the curled pose are left to dropMoves.
    Roll_Game(city::kRollSilenced);
    hide(Shedow);
    // Both loops book their own next call, so they are cancelled here and started afresh by
    // onEnable.
    cancelCalls(&myPowerHandler::bulletLoop);
    cancelCalls(&myPowerHandler::searchEnemies);
    if (!scenes::unloading()) dropMoves();
}

// Called when he is disabled and when he takes off. It leaves the power buttons on offer and lets
// him flinch, so a caller that wants otherwise must change that afterwards.
void myPowerHandler::dropMoves() {
    if (at_Climb) climber().ExitClimb();
    // A strike still booked by the thunder power would otherwise spawn its effects and hurt
    // enemies after the move had been dropped.
    cancelCalls(&myPowerHandler::DisablePowerJump);
    endBeam();
    curlUp(false);
    // While doFly is set the main camera is switched off, and FC_Off is what switches it on again.
    if (doFly) FC_Off();
    RJ_Now = WebDam = move2B = movegrab = skySwingMove = false;
    Force_up = Force_forward = Force_forward_Fight = false;
    totalTime = 0;
    setRopeMode(false);
    showAll(UI_Other);
    Lr_Off();
    Pad_On();
    Btn_RoLLer_On();
}

void myPowerHandler::removeButtons() {
    for (const Ref<Object>& button : {Btn_Remove_1, Btn_Remove_2}) {
        destroy(button->get<ui::Image>());
        destroy(button->get<ui::Button>());
        destroy(button->get<myLockSystem>());
        hide(button);
    }
}

void myPowerHandler::onFrame() {
    sweepBeam(IgnoreLayer, DammAge);
    followRopes();
    if (BuLLet && !at_Climb) faceAim();
}

void myPowerHandler::faceAim() {
    // His gun fires where the camera looks. In flight the kit, which would turn him, stands down.
    if (!behaviourFlies()) {
        character().faceHeading(Cam_Sdy->GetH());
        return;
    }
    const Quat aim = math::euler(0, Cam_Sdy->GetH(), 0);
    // The turn is limited per frame: a turnSpeed of 300 and a frame of 0.02 s allow a step of 6,
    // and it stops at the aim without passing it.
    Pkg_Sdy->setRotation(math::rotateTowards(Pkg_Sdy->rotation(), aim, character().turnSpeed * timing::delta()));
}

void myPowerHandler::onPhysicsStep() {
    // While his flight behaviour flies him it keeps his height, and this only watches him rise.
    const bool cruising = behaviourFlies() ? Pkg_Sdy->position().y > Set_Up_Value : lift(object());
    // my_Fly_On raises UpLocation and hides the power buttons. The first step at cruising height
    // clears it, so the buttons come back once per flight instead of being switched on at every
    // step.
    if (cruising && UpLocation) {
        UpLocation = false;
        setPowerCanvas(true);
    }
    if (RaycASt) testAim();
}

void myPowerHandler::val_Smooth(float smoothing) {
    // A smoothing is how long the camera lags, so the larger it is the slower the camera eases.
    if (smoothing > 0) Cam_Sdy->smooth = kSmoothingToEasing / smoothing;
}

void myPowerHandler::onGround_Yes() {
    val_Smooth(g_Smooth);
    useGroundFraming();
}

void myPowerHandler::useGroundFraming() { frame(g_Distance, g_Height); }

void myPowerHandler::onGround_No() {
    frame(b_Distance, b_Height);
    val_Smooth(b_Smooth);
}

void myPowerHandler::frame(float distance, float height) {
    Cam_Sdy->pivotOffset = {0, height, 0};
    // The distance counts backwards along z, so a distance of 3 becomes an offset of -3.
    Cam_Sdy->camOffset = {0, 0, -distance};
    Cam_Sdy->ResetTargetOffsets();
}

void myPowerHandler::chk_Hit() {
    if (animator().getBool("IsGrounded")) {
        onGround_Yes();
    } else {
        onGround_No();
    }
}

void myPowerHandler::setBoost(bool boosted) {
    setShown(Fast_Effect, boosted);
    Cam_Sdy->SetFOV(boosted ? max_FOV : min_FOV);
}

void myPowerHandler::setPowerCanvas(bool enabled) { Ui_Sdy->get<ui::Canvas>()->setEnabled(enabled); }

void myPowerHandler::Btn_RoLLer_On() {
    Web = false;
    setPowerCanvas(true);
    Hit_Yes();
}

void myPowerHandler::Btn_RoLLer_Off() {
    // The web power leaves the canvas as it is. The test reads _myPower_Now, so startPower has to
    // set that before it calls this.
    if (_myPower_Now != city::kWebPower) setPowerCanvas(false);
}

void myPowerHandler::chk_TryFly() {
    _Level = city::game().my_GameLevel;
    _Mode = city::game().my_GameMode;
    const bool firstShootLevel = _Mode == Data::kShootMode && _Level == 0 && TF_Active_Level_1;
    // Transform mode qualifies at any level, Shoot mode only at level 0 and with TF_Active_Level_1
    // set. Both delays add up, so the flight begins 1.269 s after he is enabled.
    if (firstShootLevel || _Mode == Data::kTransformMode) callAfter(kFlightStartDelay, &myPowerHandler::chk_Try);
}

void myPowerHandler::chk_Try() {
    // Tested here and not when the call was booked, since he may have taken off during the delay;
    // starting again would then act on a hero already in flight.
    if (!city::game().is_Sdy || chk_Fly) return;
    city::game().Btn_Fly_Active();
    hide(TF_DoNot_Fly);
    show(TF_Do_Fly);
}

void myPowerHandler::showWings(bool shown) {
    if (!Wings_Allow) return;
    setShown(Wings, shown);
    if (const auto flapping = Wings->get<anim::Performer>(); flapping && shown) flapping->setEnabled(true);
}

void myPowerHandler::my_Fly_On() {
    // This has to come first: dropMoves ends by offering the power buttons and allowing flinches,
    // which Btn_RoLLer_Off and Hit_No below take back.
    dropMoves();
    setSwingLayer(false);
    chk_Fly = Wing = UpLocation = true;
    character().runSpeed = Fly_In_Speed;
    Btn_RoLLer_Off();
    Hit_No();
    animator().setBool("Fly", true);
    animator().play("Flying");
    // A roll switches gravity off, so it is put back here, ready for the landing. Until then the
    // frozen Y axis keeps it from pulling him down.
    body().useGravity = true;
    body().frozenPosition = physics::Axes::Y;
    body().frozenRotation = physics::Axes::All;
    show(Fly_Road);
    showAll(Fly_Partical);
    showWings(true);
    handOverFlight(true);
}

void myPowerHandler::my_Fly_Off() {
    chk_Fly = Wing = UpLocation = Up = Down = false;
    character().runSpeed = Fly_Out_Speed;
    animator().setBool("Fly", false);
    body().frozenPosition = physics::Axes::None;
    body().frozenRotation = physics::Axes::All;
    hide(Fly_Road);
    hideAll(Fly_Partical);
    showWings(false);
    handOverFlight(false);
    Btn_RoLLer_On();
}

bool myPowerHandler::behaviourFlies() const { return flight_ && flight_->fly; }

// The manager and the flight behaviour are enabled before the flight is switched on, and disabled
// only after it has been switched off. Without a flight behaviour nothing changes hands, and the
// kit keeps moving him.
void myPowerHandler::handOverFlight(bool flying) {
    if (!flight_) return;
    const Ref<BasicBehaviournew> manager = flight_->sibling<BasicBehaviournew>();
    if (flying) {
        manager->setEnabled(true);
        flight_->setEnabled(true);
    }
    // Called only when the state differs from the one wanted, so a repeated request changes
    // nothing. The lines below read flight_->fly again instead of trusting the request: if he did
    // not take off, the kit stays on and both behaviours are disabled again.
    if (flight_->fly != flying) flight_->Fly();
    // A climb that holds him has the kit switched off, and gives it back when it lets go.
    if (!at_Climb) character().setEnabled(!flight_->fly);
    if (flight_->fly) return;
    flight_->setEnabled(false);
    manager->setEnabled(false);
}

void myPowerHandler::Btn_Jump() {
    Jump = true;
    Btn_RoLLer_Off();
    Hit_No();
    // Set before every jump, so that a height left in the kit by another move does not carry over.
    character().jumpHeight = J_OrgH;
    character().jump();
    // Btn_RoLLer_On undoes both calls above after J_tme seconds, whether or not he has landed by
    // then.
    callAfter(J_tme, &myPowerHandler::Off_Jump);
}

void myPowerHandler::Off_Jump() {
    Jump = false;
    Btn_RoLLer_On();
}
