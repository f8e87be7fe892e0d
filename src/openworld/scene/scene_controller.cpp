/*
 * Runs the scene around the hero: intro, coin display, panels, advert offers and the step from one
 * mission to the next. onEnable prepares the picture at once but leaves _Ref, which reads other
 * components, until they have had time to start. _Ref settles whether a story or a phone mission
 * is played, and that choice later decides the report names, the progress key and the kind of
 * restart. Offers and panels share the switch that stops the g2xc_Inst counter and the covers that
 * hide the wait.
 */
#include "openworld/scene/scene_controller.h"

#include "ads/analytics.h"
#include "ads/offers/rewarded_offer.h"
#include "openworld/drop/plane.h"
#include "openworld/hero/hero.h"
#include "openworld/hero/hero_setup.h"
#include "openworld/missions/offers.h"
#include "openworld/missions/phone_missions.h"
#include "openworld/missions/progress_keys.h"
#include "openworld/missions/story.h"
#include "openworld/people/police.h"
#include "openworld/scene/health_bar.h"
#include "platform/core/layers.h"
#include "platform/services/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/coin_text.h"
#include "progress/coins.h"

namespace {

constexpr float kSettleTime = 1;  ///< Until the rest of the scene has started.
constexpr float kAdvertDelay = 1;
constexpr float kCoverLinger = 0.5f;

// Carried as a plain int in number_rew. call_rew treats whatever is neither of the first two as a
// sprint.
enum Offer { kDoubleCoins, kFullLaser, kFullSprint };

}  // namespace

COMPONENT(VN_Pannel, Component) {
    FIELDS(vn_Health, vn_Reward, gm_Inst, g2xc_Inst, krv_ai_police, Back_Scene, This_Scene);
    FIELDS(_M_Ow_Check, _FBE_Lvl, Restart_Scene, Restart_SameAs, GM_Timer, GM_Code);
    FIELDS(Reward, Reward_AD_Yes, Reward_AD_No, Temp, P_Pasue, P_Fail, P_Lazer, P_Sprint, Pause, Fail, _Lazer, _Sprint);
    FIELDS(_MB_Pannel, Ui, _Other, AC_Half, AC_Full, AC_Cam, AC_Half_Obj, AC_Full_Obj, AC_Cam_Obj);
    FIELDS(_AC_Obj, _AC_PRS, _x_Number, _AC_O_On, _KRV, DP_Layer, Default_LN, Player_LN, _Player);
    FIELDS(coins, TxT_Coin, P_Coins_Name, DA_Obj, CA_Obj, CA_Timer, number_rew);
    FIELDS(_P_Number, _P_Total, _P_Active, _P_Once, _P_Star, _P_LvL_Timer, _P_Alart, _P_Sound);
    OPERATIONS(Btn_Call_Dollor, Btn_Call_Coins, _Btn_Star_5, _Btn_Star_1, _Btn_Poilce_On, _Btn_Poilce_Off, Btn_Police);
    OPERATIONS(Btn_2X_Game, Btn_2X_LvL, Btn_Lazer_Full, Btn_Sprint_Full, Btn_Pannel_AD_Int, Btn_Pannel_AD_Int_Timer);
    OPERATIONS(Btn_Pause_Check, Btn_P_L_Active, Btn_P_S_Active, Btn_Coin_On_Off_Timer, Btn_MB_Pannel, Btn_Fail);
    OPERATIONS(Layer_D, Layer_P, Btn_Next_Mission, Btn_Next, Btn_Reload_Health, Btn_Reload_Pause, Btn_Reload_Complete);
    OPERATIONS(Btn_Home_Health, Btn_Home_Complete, Btn_Home_Pause);
}

void VN_Pannel::onEnable() {
    ads::loadInterstitial();
    // All three are hidden first, so what shows depends on the flags alone and not on how the
    // scene was saved.
    hideAll({AC_Half_Obj, AC_Full_Obj, AC_Cam_Obj});
    if (AC_Half) show(AC_Half_Obj);
    if (AC_Full) show(AC_Full_Obj);
    if (AC_Cam) show(AC_Cam_Obj);
    cc();
    Ui->setEnabled(true);
    show(_Other);
    chooseIntro();
    callAfter(kSettleTime, &VN_Pannel::Btn_KRV);
    show(_MB_Pannel);
    callAfter(kSettleTime, &VN_Pannel::_Ref);
}

void VN_Pannel::chooseIntro() {
    // One index serves both lists, so _AC_Obj and _AC_PRS have to match entry by entry. The chosen
    // object is kept for Btn_MB_Pannel, which sets it flying.
    _x_Number = rng::range(0, _AC_Obj.count());
    showOnly(_AC_Obj, _x_Number);
    showOnly(_AC_PRS, _x_Number);
    _AC_O_On = _AC_Obj[_x_Number];
}

void VN_Pannel::cc() {
    coins = coins::balance();
    for (const Ref<ui::Text>& label : TxT_Coin) coins::show(label, coins);
    // Calls itself again after each period, so the labels also follow coins that were changed
    // elsewhere.
    rearm(coins::kRefreshPeriod, &VN_Pannel::cc);
}

void VN_Pannel::_Ref() {
    gm_Inst = Game_Mission::gm_Inst;
    // Reads vn_Reward, one reason why this waits for the settling time.
    Reward = vn_Reward->Reward_UnLock;
    _M_Ow_Check = Code_Mission_Wise::storyRuns();
    if (_M_Ow_Check) {
        _FBE_Lvl = Code_Mission_Wise::cmw_Inst->_Level_Number + 1;
    } else {
        // A phone mission restarts in place: this flag makes Mission_Reset skip the reload of the
        // scene.
        Restart_SameAs = true;
        _FBE_Lvl = storedMission(keys::kPhoneMission) + 1;
        // Sent before the flag is set, so it goes out only the first time.
        if (!*_FB_Chk) analytics::report("M_Zelka_Mission_Clear");
        _FB_Chk = true;
    }
    // Comes last, since the report's name is built from the two values chosen above.
    report("_Str");
}

void VN_Pannel::Btn_Call_Dollor(int amount) { credit(amount, DA_Obj, &VN_Pannel::Btn_Call_Dollor_Off); }

void VN_Pannel::Btn_Call_Coins(int amount) { credit(amount, CA_Obj, &VN_Pannel::Btn_Call_Coins_Off); }

// Shared by both kinds of pickup, which differ in their pop-up. The labels are not touched here;
// they catch up at the next run of cc.
void VN_Pannel::credit(int amount, const Ref<Object>& popUp, void (VN_Pannel::*hidePopUp)()) {
    coins::add(amount);
    coins = coins::balance();
    restart(popUp);
    // Rearming keeps the countdown of an earlier pickup from hiding a pop-up that has just been
    // restarted.
    rearm(CA_Timer, hidePopUp);
}

void VN_Pannel::Btn_2X_Game() { offer(kDoubleCoins, Reward_AD_Yes); }

void VN_Pannel::Btn_2X_LvL() { offer(kDoubleCoins, Reward_AD_No); }

void VN_Pannel::Btn_Lazer_Full() { offer(kFullLaser, Reward_AD_Yes); }

void VN_Pannel::Btn_Sprint_Full() { offer(kFullSprint, Reward_AD_Yes); }

// Loads an advert behind a cover, waits, and then shows it. The kind travels in the lambda and
// reaches number_rew only just before the advert.
void VN_Pannel::offer(int kind, const Ref<Object>& cover) {
    ads::loadRewarded();
    show(cover);
    callAfter(ads::kOfferWait, [this, kind] {
        number_rew = kind;
        ads::showRewarded(*this, [this] { call_rew(); });
        // The covers go whether or not a reward follows, so the player is not left behind one.
        hideCovers();
    });
}

void VN_Pannel::call_rew() {
    hideCovers();
    if (number_rew == kDoubleCoins) {
        coins::multiply(2);
        ads::announce(ads::kCoinsGranted);
        // Coins need no hero, so this leaves before he is looked up.
        return;
    }
    const Ref<TPC_Obj> hero = GameStandard::vn_Int->_Spider_Player->get<TPC_Obj>();
    if (number_rew == kFullLaser) {
        hero->Btn_Lazer_Full();
        // Closing the panel also lets the counter run again, by way of setPanel.
        Btn_P_L_Active(false);
    } else {
        hero->Btn_Sprint_Full();
        Btn_P_S_Active(false);
    }
}

void VN_Pannel::hideCovers() { hideAll({Reward_AD_Yes, Reward_AD_No}); }

void VN_Pannel::Btn_Pannel_AD_Int_Timer() { callAfter(kAdvertDelay, &VN_Pannel::Btn_Pannel_AD_Int); }

void VN_Pannel::Btn_Pannel_AD_Int() {
    ads::showInterstitial();
    // The next advert is loaded after a wait, ready for the next call.
    callAfter(ads::kInterstitialReload, &VN_Pannel::load_int);
}

void VN_Pannel::load_int() { ads::loadInterstitial(); }

void VN_Pannel::Btn_Pause_Check(bool on) {
    Pause = on;
    setPanel(P_Pasue, on);
}

void VN_Pannel::Btn_P_L_Active(bool on) {
    _Lazer = on;
    setPanel(P_Lazer, on);
}

void VN_Pannel::Btn_P_S_Active(bool on) {
    _Sprint = on;
    setPanel(P_Sprint, on);
}

// An open panel stops the counter and a closed one releases it, so panels should be switched
// through here and not shown directly.
void VN_Pannel::setPanel(const Ref<Object>& panel, bool on) {
    Btn_Coin_On_Off_Timer(on);
    setShown(panel, on);
}

void VN_Pannel::Btn_Coin_On_Off_Timer(bool stop) { g2xc_Inst->g2xc_Stop = stop; }

void VN_Pannel::Btn_MB_Pannel() {
    setFlying(*_AC_O_On, true);
    hide(_MB_Pannel);
}

void VN_Pannel::Btn_Fail() {
    Fail = true;
    show(P_Fail);
}

// VN_Health calls this when it freezes the bar and Layer_P when it releases it. Without DP_Layer
// both leave the hero's layer alone.
void VN_Pannel::Layer_D() {
    if (DP_Layer) _Player->setLayer(layers::index(Default_LN));
}

void VN_Pannel::Layer_P() {
    if (DP_Layer) _Player->setLayer(layers::index(Player_LN));
}

void VN_Pannel::report(const char* phase) const {
    // A won story mission 3 is reported as M_Zelka_Mission_3_Win, a phone mission as
    // M_Zelka_OpenWorld_3_Win.
    analytics::report(fmt::format("{}{}{}", _M_Ow_Check ? "M_Zelka_Mission_" : "M_Zelka_OpenWorld_", _FBE_Lvl, phase));
}

void VN_Pannel::leave(const char* phase, const std::string& scene) {
    // The cover goes up before loading begins, so that it hides the change of scene.
    show(Temp);
    report(phase);
    scenes::load(scene);
}

void VN_Pannel::Btn_Next_Mission() {
    report("_Win");
    hide(GM_Code);
    show(Reward_AD_Yes);
    const char* key = _M_Ow_Check ? keys::kStoryMission : keys::kPhoneMission;
    // Progress is stored before the wait, so whatever Mission_Reset starts already finds the next
    // mission: a stored 2 becomes 3.
    settings::setInt(key, storedMission(key) + 1);
    callAfter(GM_Timer, &VN_Pannel::Mission_Reset);
}

void VN_Pannel::Mission_Reset() {
    // Only a story mission with Restart_Scene set loads the scene afresh; the others clean up and
    // go on in the same one.
    if (Restart_Scene && !Restart_SameAs) {
        show(Temp);
        scenes::load(This_Scene);
        return;
    }
    for (const Ref<Object>& thing : scenes::activeObjects()) {
        // Matches a part of the name, so copies with a suffix go too. P_Coins_Name must not be
        // empty, as an empty text is found in every name.
        if (thing->name().find(P_Coins_Name) != std::string::npos) destroy(thing);
    }
    // The mission is reset while GM_Code is still hidden, and is started only after it is shown
    // again.
    gm_Inst->Btn_Chk_Reset();
    Btn_Coin_On_Off_Timer(false);
    show(GM_Code);
    gm_Inst->Btn_GM_Start();
    callAfter(kCoverLinger, &VN_Pannel::Mission_Wait);
}
