// The hero's gun and his power moves.
#include "city/powers/power_handler.h"
#include "city/weapons/damage.h"
#include "platform/animation/animator.h"
#include "platform/kits/character/character.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "traversal/ropes/near_enemies.h"

namespace {
constexpr float kSearchPeriod = 0.22f;
constexpr float kWebMoveLength = 0.33f;
constexpr float kPowerRest = 2.2f;
}  // namespace

void myPowerHandler::bulletLoop() {
    if (BuLLet) spawn(BuLL, B_Point_Pos_Rot->position(), Pkg_Sdy->rotation());
    // The loop goes on while he is not firing, so a press waits for the next beat: with
    // BuLLet_Loop at 0.2 the first shot may come up to 0.2 s late, and five a second follow.
    rearm(BuLLet_Loop, &myPowerHandler::bulletLoop);
}

void myPowerHandler::testAim() {
    const Ref<Object> target =
        physics::raycast(Ray_Pos_Rot->position(), Ray_Pos_Rot->forward(), static_cast<float>(rc_DisT), Emy_Layer)
            .object();
    if (!target) {
        Aim->color = colors::kWhite;
    } else if (city::isEnemy(target)) {
        Aim->color = colors::kRed;
        // This runs in every physics step, so DammAge counts per step: with steps of 0.02 s, one
        // second on target deals it 50 times.
        if ((TakeDam || WebDam) && DisTroy) city::hurt(target, DammAge);
    }
}

void myPowerHandler::searchEnemies() {
    // Booked before the early return, so the search keeps running while Emy_fnd is off and picks
    // up once it is set.
    rearm(kSearchPeriod, &myPowerHandler::searchEnemies);
    if (!Emy_fnd) return;
    for (const Ref<Object>& enemy : All_Enemy) {
        if (!enemy || !enemy->active()) continue;
        // The distance is squared, so a reach of 10 is stored as 100.
        if (math::lengthSquared(enemy->position() - Pkg_Sdy->position()) < Emy_max_Dst) Emy_Near = enemy;
    }
}

void myPowerHandler::eLock_On() {
    if (!Emy_Near) eLock_Off();
}

void myPowerHandler::eLock_Off() { close_Emy::releaseLock(); }

void myPowerHandler::Power_AcTive(int id) {
    Hit_No();
    if (animator().getBool("IsGrounded") && !at_Climb) startPower(id);
    // startPower sets doFly for the thunder power, so another power stops here unless a flight is
    // still being filmed.
    if (!doFly) return;
    FC_On();
    restart(Fly_Cam);
    if (Wing) showWings(true);
    callAfter(city::kThunderStrike, &myPowerHandler::DisablePowerJump);
    callAfter(city::kThunderShot, &myPowerHandler::FC_Off);
}

void myPowerHandler::startPower(int id) {
    powerID = _myPower_Now = id;
    Btn_RoLLer_Off();
    body().setKinematic(false);
    body().stop();
    animator().play(city::powerState(id), anim::Animator::kAnyLayer, 0);
    if (id == city::kThunderPower) {
        doFly = Wing = true;
        city::spawnUpright(thunderBoltHit, object());
    } else if (id == city::kRollPower) {
        RJ_Now = true;
        Roll_Game(city::kRollStarted);
    } else if (id == city::kWebPower) {
        Web = true;
        // hold may raise WebDam and Effect lowers it, so HolD must stay below 0.33: at 0.1 the aim
        // does harm for 0.23 s.
        callAfter(HolD, &myPowerHandler::hold);
        callAfter(kWebMoveLength, &myPowerHandler::Effect);
    }
}

void myPowerHandler::hold() {
    spawn(WebObj, Web_Point_P_R->position(), Pkg_Sdy->rotation());
    if (allow_WD) WebDam = true;
}

void myPowerHandler::DisablePowerJump() {
    if (PowerParticles.has(powerID) && city::spawnUpright(PowerParticles[powerID], object())) {
        if (powerID == city::kThunderPower) city::spawnUpright(flyPuch, object());
        if (powerID == city::kBlastPower) city::spawnUpright(JumpBlast, object());
    }
    // The web does its harm through the aim, so it ends without a blast around him. Web itself
    // stays set until On_ConT runs 2.2 s later.
    if (Web) {
        WebDam = false;
    } else {
        strikeAround();
    }
    animator().setBool(city::powerState(powerID), false);
    Hit_Yes();
    callAfter(kPowerRest, &myPowerHandler::On_ConT);
}

void myPowerHandler::strikeAround() { city::hurtAround(object(), EffectRadius, IgnoreLayer, DammAge); }

void myPowerHandler::FC_On() {
    Main_Cam->setEnabled(false);
    show(Fly_Cam);
}

void myPowerHandler::FC_Off() {
    Main_Cam->setEnabled(true);
    hide(Fly_Cam);
    doFly = false;
    // The thunder flight may have shown the wings, and they stay only if he is truly flying.
    showWings(chk_Fly);
}

void myPowerHandler::restoreGravity() { body().useGravity = true; }

void myPowerHandler::Roll_Game(int step) {
    val = step;
    if (step == city::kRollStarted) {
        show(auDio);
        onGround_No();
        character().jump();
        // Gravity stays off until restoreGravity, which comes from a clip's event or, at the
        // latest, with the landing below.
        body().useGravity = false;
        curlUp(true);
    } else if (step == city::kRollSilenced) {
        hide(auDio);
    } else if (step == city::kRollLanded && RJ_Now) {
        hide(auDio);
        city::spawnUpright(JumpBlast, *Pkg_Sdy);
        strikeAround();
        onGround_Yes();
        restoreGravity();
        curlUp(false);
        Btn_RoLLer_On();
        RJ_Now = false;
    }
}
