// The hero's attacks, from the press to the damage.
#include "openworld/hero/hero.h"
#include "openworld/people/enemy.h"
#include "openworld/scene/scene_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "traversal/ropes/rope_pull.h"

void TPC_Obj::spawnAt(const Ref<Object>& effect, const Ref<Object>& origin) {
    spawn(effect, origin->position(), origin->rotation());
}

// False while the last cooldown still runs.
bool TPC_Obj::startCooldown(bool& cooling, float seconds) {
    // The exchange tests and sets the flag in one go. With a cooldown of 1 second, a press at 0
    // succeeds, one at 0.4 is refused without starting a second timer, and one at 1.2 succeeds
    // again.
    if (std::exchange(cooling, true)) return false;
    // The callback holds a reference to the flag, so callers must pass one that outlives the
    // timer, such as a field of this component.
    callAfter(seconds, [&cooling] { cooling = false; });
    return true;
}

void TPC_Obj::flashTrails(const List<Ref<Object>>& trails, float seconds, void (TPC_Obj::*hideTrails)()) {
    // Hiding first makes trails that are still showing start afresh; showing them alone would
    // change nothing.
    hideAll(trails);
    showAll(trails);
    rearm(seconds, hideTrails);
}

void TPC_Obj::_Kick() {
    if (!startCooldown(Kick_xXx, m_Kick_Timer)) return;
    m_Animator->setTrigger("Kick_0");
    _HB_Allow_Damage = true;
    flashTrails({m_Kick_R, m_Kick_L}, m_Kick_Ef_Timer, &TPC_Obj::_Kick_Ef_Off);
}

void TPC_Obj::_Foot_Force() {
    if (!startCooldown(_Foot_Force_xXx, m_Foot_Force_Timer)) return;
    m_Animator->setTrigger("Kick_1");
    _HB_Allow_Damage = true;
    flashTrails({m_Foot_Force_R, m_Foot_Force_L}, m_Foot_Force_Ef_Timer, &TPC_Obj::_Foot_Force_Ef_Off);
}

void TPC_Obj::_Punch() {
    if (!startCooldown(Punch_xXx, m_Punch_Timer)) return;
    // The condition groups as combo or a draw of 0, so with `m_Punch_Combo` set nothing is drawn.
    // Unlike the kicks, a punch does not set `_HB_Allow_Damage`, so he can be hurt during it.
    m_Animator->setTrigger(m_Punch_Combo || rng::range(0, 2) == 0 ? "Punch_0" : "Punch_1");
    flashTrails({m_Punch_R, m_Punch_L}, m_Punch_Ef_Timer, &TPC_Obj::_Punch_Ef_Off);
}

void TPC_Obj::armHitBoxes(const List<Ref<Object>>& boxes, bool& armed, float seconds) {
    // Clearing comes first so that boxes of an earlier attack do not stay live beside the new
    // ones. It also resets the three attack flags, so setting `armed` before it could be undone.
    Hit_Box_Off();
    armed = true;
    showAll(boxes);
    rearm(seconds, &TPC_Obj::Hit_Box_Off);
}

void TPC_Obj::Hit_Box_Off() {
    hideAll(_Hit_Box_H);
    hideAll(_Hit_Box_K);
    hideAll(_Hit_Box_FF);
    _HB_Punch = _HB_Kick = _HB_Foot_Force = false;
}

void TPC_Obj::MC_FF_Active() {
    MC_FF_On();
    rearm(Cam_FF_TimeR, &TPC_Obj::MC_FF_Off);
}

// The close-up replaces both the ground camera and the player's canvas, so the three must switch
// together.
void TPC_Obj::setCloseUp(bool on) {
    Main_Camera_G->setEnabled(!on);
    setShown(Cam_FF, on);
    Ui_Player->setEnabled(!on);
}

// Only the clip and the protection begin here. The look comes with `Fly_On`, and `Fly_Off` ends
// both the look and the protection.
void TPC_Obj::_PowerFly() {
    m_Animator->setTrigger("PowerFly");
    _HB_Allow_Damage = true;
}

void TPC_Obj::Fly_On() {
    MC_FF_Active();
    show(_Fly_Active);
}

void TPC_Obj::Fly_Off() {
    hide(_Fly_Active);
    _HB_Allow_Damage = false;
}

void TPC_Obj::_PowerFire() {
    m_Animator->setTrigger("PowerFire");
    _HB_Allow_Damage = true;
}

void TPC_Obj::Fire_On() {
    MC_FF_Active();
    show(_Fire_Active);
}

void TPC_Obj::Fire_Ball() {
    show(_Fire_Ball);
    callAfter(_FB_TimeR, &TPC_Obj::FB_Off);
}

void TPC_Obj::FB_Off() {
    hide(_Fire_Ball);
    // The protection that `_PowerFire` gave ends here, `_FB_TimeR` seconds after `Fire_Ball`.
    _HB_Allow_Damage = false;
}

void TPC_Obj::Fire_Done() {
    const List<Ref<Object>> origins{_Fire_PosRot_Main, _Fire_PosRot_Left, _Fire_PosRot_Right};
    // An index outside the list spawns nothing and does not advance. Valid ones run 0, 1, 2 and
    // back to 0, one origin for each call.
    if (!origins.has(__Fire_PosRot_Num)) return;
    spawnAt(_Fire_Effect, origins[__Fire_PosRot_Num]);
    __Fire_PosRot_Num = (__Fire_PosRot_Num + 1) % origins.count();
}

void TPC_Obj::_Web() {
    if (!startCooldown(Web_xXx, m_Web_Timer)) return;
    // The press that finds no webs left throws none but still uses up the cooldown. It refills the
    // count, so the next accepted press throws.
    if (WC_AD) {
        vn_Pannel->Btn_Pannel_AD_Int();
        refillWebs();
    } else {
        m_Animator->setTrigger("PowerWeb");
    }
}

void TPC_Obj::Web_Done() {
    spawnAt(_Web_Effect, _Web_Side == 0 ? _Web_PosRot_L : _Web_PosRot_R);
    restart(_Web_Active);
    _Web_Side = _Web_Side == 0 ? 1 : 0;
    // Webs are counted here, when one is thrown, and not at the press. From 2 the text becomes 1;
    // from 1 the count reaches 0, `WC_AD` turns on and `WC_Show` appears instead.
    WC_AD = --WC_Val <= 0;
    WC_Txt->setText(WC_AD ? WC_Show : std::to_string(WC_Val));
}

void TPC_Obj::refillWebs() {
    WC_Val = WC_Max;
    WC_AD = false;
    WC_Txt->setText(std::to_string(WC_Val));
}

void TPC_Obj::_Rope() { TPC_RopeHandler::_tpc_rh->Btn_Call_Rope(); }

void TPC_Obj::DisTory_HitBox(Ref<Object> target, const std::string& power) {
    // The target must carry a `KRV_AI_Enemy`, as nothing checks for it. A power name that matches
    // no case below has no effect.
    KRV_AI_Enemy& enemy = *target->get<KRV_AI_Enemy>();
    const std::pair<const char*, int> burning[] = {
        {"Fly", m_Fly_Dammage},
        {"Fire", m_Fire_Dammage},
        {"JumpGround", m_Grounded_Dammage},
        {"AirJump", m_AirJump_Dammage},
    };
    // The names in the table differ, so at most one row applies, and none of them is handled again
    // below.
    for (const auto& [name, damage] : burning) {
        if (power != name) continue;
        enemy.Btn_Die_Fire();
        enemy.TakeHealth(damage);
    }
    if (power == "Kick" || power == "Punch") {
        enemy.Btn_Hit_Effect(_Hit_Box_Now);
        enemy.TakeHealth(power == "Kick" ? m_Kick_Dammage : m_Punch_Dammage);
    } else if (power == "Foot_Force") {
        // A foot force passes on its force range and takes no health here.
        enemy.Btn_Hit_Force(_Hit_Box_Now, m_Foot_Force_Min, m_Foot_Force_Max);
    } else if (power == "Web") {
        enemy.Btn_Die_Web();
        enemy.TakeHealth(m_Web_Dammage);
    } else if (power == "Traffic") {
        enemy.TakeHealth(m_Traffic_Dammage);
    }
}

void TPC_Obj::DisTory(Ref<Object> target) {
    // Testing the flag stops the damage as soon as the gauge has run dry, even if the button is
    // still held.
    if (_Lazer_Active) target->get<KRV_AI_Enemy>()->TakeHealth_Lazer(m_Lazer_Dammage);
}
