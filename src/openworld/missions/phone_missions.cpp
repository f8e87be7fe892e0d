/*
 * Runs the cycle of a phone mission: ring, pick-up, counting, banner, and the parking of the hero.
 * Ringing is a chain of delayed calls that repeats until `Btn_Call_Pick` cuts it. From then on
 * `Btn_H_T_C` counts deeds, and `writeTexts` both refreshes the labels and starts the ending once
 * the mission is complete. The ending can also be started directly through `Btn_Mission_Done`.
 * `Btn_LvL_Complete` then clears the goals and parks the hero, who stays hidden until
 * `Btn_Chk_Reset`.
 */
#include "openworld/missions/phone_missions.h"

#include "openworld/missions/offers.h"
#include "openworld/missions/progress_keys.h"
#include "openworld/missions/story.h"
#include "openworld/scene/scene_controller.h"
#include "platform/services/device.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

constexpr float kSettleTime = 1;
constexpr int kGoalAtLevelZero = 2;
constexpr std::array kDeeds{Game_Mission::kKill, Game_Mission::kBurn, Game_Mission::kCoin};

}  // namespace

/// The fields of one of the three goals.
struct Game_Mission::Goal {
    const char* title;
    // References to the mission's own fields, so that counting through a `Goal`, even a const one,
    // changes the mission.
    int& current;
    int need;
    bool& complete;
    Ref<Object> tick;
    Ref<ui::Text> label;
    Ref<ui::Text> count;

    void write(std::string labelText, std::string countText = " ") const {
        label->setText(std::move(labelText));
        count->setText(std::move(countText));
    }
};

COMPONENT(Game_Mission, Component) {
    FIELDS(_Test, _Number, _Current_Level, _Level, _GameMission, _Call_Pick, _GameMission_Complete);
    FIELDS(_GM_Timer, _Call_Timer, _Call_Ring, _Call_Mission, _Need_Human, _Need_Traffic, _Need_Coins, xXx);
    FIELDS(_Current_Human, _Current_Traffic, _Current_Coins, _Complete_Human, _Complete_Traffic, _Complete_Coins);
    FIELDS(_CH_Obj, _CT_Obj, _CC_Obj, _Human, _Traffic, _Coins, _Human_Kon, _Traffic_Kon, _Coins_Kon, _MB_Level);
    FIELDS(Bg_Active, Bg_Bar, Bg_Start, Bg_End, Bg_Current, yYy, Bg_C_HT, Bg_C_C);
    FIELDS(_Bg_Lvl_Timer, _Bg_Mc, Bg_Level, Bg_Rate, Bg_Rate_Val, Bg_Sprint, Bg_Lazer, Bg_Coin);
    FIELDS(Player_Obj, Player_Ui, Player_PRS, Player_PRS_Temp, vn_Pannel, g2xc_Inst);
    OPERATIONS(Btn_GM_Start, Btn_Call_Pick, Btn_H_T_C, Btn_Image_Add_Coins, Btn_Mission_Done, Btn_Chk_Reset);
}

// Each kind other than `kKill` and `kBurn` yields the coin goal, so `Btn_H_T_C` checks the range
// before it calls this.
Game_Mission::Goal Game_Mission::goalOf(int kind) {
    if (kind == kKill)
        return {"Kill Enemies", _Current_Human, _Need_Human, _Complete_Human, _CH_Obj, _Human, _Human_Kon};
    if (kind == kBurn) {
        return {"Destroy Traffic", _Current_Traffic, _Need_Traffic, _Complete_Traffic, _CT_Obj, _Traffic, _Traffic_Kon};
    }
    return {"Collect Coins", _Current_Coins, _Need_Coins, _Complete_Coins, _CC_Obj, _Coins, _Coins_Kon};
}

void Game_Mission::onEnable() {
    hideAll({_Call_Ring, _Call_Mission, Bg_Level});
    _Current_Level = (_Test ? _Number : storedMission(keys::kPhoneMission)) + 1;
    _Level->setText("Level:_ " + std::to_string(_Current_Level));
    // With 3 missions won the level is 4 and each goal is 5. A stored number is never negative, so
    // level 0 arises only in a test with `_Number` at -1.
    xXx = _Current_Level == 0 ? kGoalAtLevelZero : _Current_Level + 1;
    _Need_Human = _Need_Traffic = _Need_Coins = xXx;
    if (Bg_Active) {
        Bg_C_HT = Bg_C_C = 0;
        // Half of the bar belongs to kills and burns and half to coins. With goals of 5 and an end
        // of 100, each of the ten steps is worth 10.
        yYy = Bg_End / static_cast<float>(2 * xXx);
        Bg_Current = Bg_Start;
        Bg_Bar->setValue(Bg_Start);
    }
    writeTexts();
    callAfter(kSettleTime, &Game_Mission::chk);
}

void Game_Mission::onDisable() { hideAll({_Call_Ring, _Call_Mission, _Bg_Mc, Bg_Level}); }

void Game_Mission::chk() { vn_Pannel = VN_Pannel::vn_Pannel; }

void Game_Mission::Btn_GM_Start() {
    if (!Code_Mission_Wise::storyRuns() && !_Call_Pick) callAfter(_GM_Timer, &Game_Mission::call_On);
}

void Game_Mission::call_On() {
    device::vibrate();
    show(_Call_Ring);
    callAfter(_Call_Timer, &Game_Mission::call_Off);
}

void Game_Mission::call_Off() {
    hide(_Call_Ring);
    // The silence between two calls is twice `_GM_Timer`: once here, and once more in
    // `Btn_GM_Start` before the next ring.
    callAfter(_GM_Timer, &Game_Mission::Btn_GM_Start);
}

void Game_Mission::Btn_Call_Pick() {
    // Any link of the ringing chain may be pending, depending on when the call is taken, so all
    // three are cancelled. One left over could bring the ring back during the mission.
    cancelCalls(&Game_Mission::call_On);
    cancelCalls(&Game_Mission::call_Off);
    cancelCalls(&Game_Mission::Btn_GM_Start);
    _Call_Pick = true;
    hide(_Call_Ring);
    show(_Call_Mission);
    _GameMission = true;
    writeTexts();
}

void Game_Mission::Btn_H_T_C(int kind) {
    if (!_GameMission || kind < kKill || kind > kCoin) return;
    const Goal goal = goalOf(kind);
    ++goal.current;
    // Must come before the goal is marked complete: `stepBarForTarget` no longer raises the bar
    // after that, and the finishing kill or burn would be lost. Coins move the bar through
    // `Btn_Image_Add_Coins` instead.
    if (kind != kCoin) stepBarForTarget();
    // Tests for equality, so the tick is shown once; further deeds still count but change nothing
    // about the goal.
    if (goal.current == goal.need) {
        show(goal.tick);
        goal.complete = true;
    }
    // Coins are required, together with either kills or burns.
    if (_Complete_Coins && (_Complete_Human || _Complete_Traffic)) _GameMission_Complete = true;
    writeTexts();
}

// Kills and burns share one allowance of `xXx` steps. With goals of 5, three kills and two burns
// use it up, though neither goal is reached.
void Game_Mission::stepBarForTarget() {
    if (Bg_C_HT == xXx) return;
    ++Bg_C_HT;
    if (!_Complete_Human && !_Complete_Traffic) raiseBar();
}

void Game_Mission::Btn_Image_Add_Coins() {
    if (Bg_C_C == xXx) return;
    ++Bg_C_C;
    raiseBar();
}

void Game_Mission::raiseBar() {
    Bg_Current = std::min(Bg_Current + yYy, Bg_End);
    if (Bg_Bar) Bg_Bar->setValue(Bg_Current);
}

void Game_Mission::writeTexts() {
    for (const Deed deed : kDeeds) {
        const Goal goal = goalOf(deed);
        if (!_GameMission) {
            goal.write(deed == kBurn ? " Wait For Mission Call..! " : " ");
        } else if (goal.complete) {
            goal.write("Complete");
        } else {
            goal.write(goal.title, fmt::format("{} / {}", goal.current, goal.need));
        }
    }
    if (_GameMission_Complete) call_mc();
    _MB_Level->setText(fmt::format("1.  You Kill {} Human.  OR  You Burn {} Traffic. \n\n2.  You Collect {} Coins.",
                                   _Need_Human, _Need_Traffic, _Need_Coins));
}

void Game_Mission::Btn_Mission_Done() {
    _GameMission_Complete = true;
    call_mc();
}

void Game_Mission::call_mc() {
    for (const Deed deed : kDeeds) {
        const Goal goal = goalOf(deed);
        show(goal.tick);
        goal.write(" Congratuation ");
    }
    show(_Bg_Mc);
    // Deeds counted while the banner is up come through here again by way of `writeTexts`. The
    // check keeps them from queuing a second ending.
    if (!isCallPending(&Game_Mission::Btn_LvL_Complete)) callAfter(_Bg_Lvl_Timer, &Game_Mission::Btn_LvL_Complete);
}

void Game_Mission::Btn_LvL_Complete() {
    // Clearing `_GameMission` makes `Btn_H_T_C` ignore deeds until the next call is taken. The
    // level and the bar are left alone; `onEnable` sets them.
    _GameMission = _Call_Pick = _GameMission_Complete = false;
    for (const Deed deed : kDeeds) {
        const Goal goal = goalOf(deed);
        goal.current = 0;
        goal.complete = false;
        hide(goal.tick);
    }
    hideAll({_Bg_Mc, Bg_Level, Bg_Rate, Bg_Sprint, Bg_Lazer, Bg_Coin});
    g2xc_Inst->g2xc_Stop = true;
    show(_Current_Level == Bg_Rate_Val ? Bg_Rate : Bg_Level);
    parkHero();
}

void Game_Mission::parkHero() {
    hideAll({Player_Obj, Player_Ui});
    // The hero's pose must be saved before he is moved, or the place to bring him back to would be
    // lost.
    Player_PRS_Temp->setPoseOf(*Player_Obj);
    Player_Obj->setPoseOf(*Player_PRS);
}

void Game_Mission::Btn_Chk_Reset() {
    Player_Obj->setPoseOf(*Player_PRS_Temp);
    showAll({Player_Obj, Player_Ui});
    Player_PRS_Temp->setPoseOf(*Player_PRS);
}
