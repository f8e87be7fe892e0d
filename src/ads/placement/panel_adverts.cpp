/*
 * Turns a panel's flags into advert steps as the panel opens, starts and closes. newAD_Call shows
 * and hides adverts in onEnable, preloads in onStart, and in onDisable takes away the rectangle
 * for the flags that ask for it. AD_Direct_Call loads an interstitial on opening and shows it
 * after a delay. Both load the next interstitial shortly after a show.
 */
#include "ads/placement/panel_adverts.h"

#include "progress/modes.h"

namespace {

constexpr float kStartDelay = 1;
constexpr float kPuzzleBannerDelay = 2;

}  // namespace

COMPONENT(AdvertPlacement, Component) {
    OPERATIONS(load_bann, bann, load_mrbann, mrbann, call_try, hmrbann, load_Int, show_Int, load_Rv);
}

void AdvertPlacement::show_Int() {
    PlacementSteps::show_Int();
    // Booked even when nothing could be shown; load_Int checks the connection again when it runs.
    callAfter(ads::kInterstitialReload, &AdvertPlacement::load_Int);
}

COMPONENT(newAD_Call, AdvertPlacement) {
    FIELDS(Just, after_Puzzl_Home, Deley, D_TiMe, Load_Ban, Load_Med_Rec, Load_Int, Load_Rew, Active);
    FIELDS(ADs, MM, Flage, Setting, Graffic, RateUs, Exit, Mode, Level, HowToSelet, Loading, Loading_Inter);
    FIELDS(Fight, Shoot_Transform, City_Animal_Stunt, Puzzel, Mission_State, Pause, Fail, Complete, P_F_C, Only_Resume);
    OPERATIONS(watch_Inter, watch_Med, watch_Med_Game, Btn_Resume_Only, Btn_Puzzel_Complete, Btn_Just_Int_Show);
    OPERATIONS(Btn_Just_Int_Load, off_MR, tsk_0, tsk_1, tsk_2, ADs_Start);
}

void newAD_Call::onCreate() {
    if (Just) nadc = this;
}

void newAD_Call::onEnable() {
    if (after_Puzzl_Home && progress::currentMode() == progress::GameMode::Stunt) {
        callAfter(D_TiMe, &newAD_Call::tsk_1);
        callAfter(D_TiMe, &newAD_Call::tsk_2);
    }
    if (ADs) ADs_Start();
    if (MM || Flage || Mode || Level || HowToSelet) bann();
    if (isMenuPanel()) mrbann();
    // Order settles mixed flags: this hide undoes a rectangle from the menu panel flags above,
    // while the game panel flags below ask for it again. Fight with Setting ends without the
    // rectangle, Fight with Pause ends with it.
    if (Fight || Shoot_Transform || City_Animal_Stunt) {
        bann();
        hmrbann();
    }
    if (Puzzel) {
        load_bann();
        callAfter(kPuzzleBannerDelay, &newAD_Call::bann);
        hmrbann();
    }
    if (isGamePanel()) mrbann();
}

void newAD_Call::onStart() {
    if (Load_Ban) preload(&newAD_Call::tsk_0);
    if (Load_Med_Rec) load_mrbann();
    if (Load_Int) preload(&newAD_Call::tsk_1);
    if (Load_Rew) preload(&newAD_Call::tsk_2);
}

void newAD_Call::onDisable() {
    // hmrbann cancels call_try but not the mrbann that ADs_Start books a second ahead, so that
    // call needs its own cancel before the rectangle is hidden.
    cancelCalls(&newAD_Call::mrbann);
    if (ADs || isMenuPanel() || isGamePanel() || Only_Resume || Active) hmrbann();
}

void newAD_Call::preload(void (newAD_Call::*task)()) {
    if (Deley) {
        callAfter(D_TiMe, task);
    } else {
        (this->*task)();
    }
}

void newAD_Call::ADs_Start() {
    load_bann();
    callAfter(kStartDelay, &newAD_Call::bann);
    load_mrbann();
    callAfter(kStartDelay, &newAD_Call::mrbann);
}

void newAD_Call::watch_Med() {
    // Marks the rectangle as one to take away, which off_MR and onDisable check.
    Active = true;
    mrbann();
}

void newAD_Call::Btn_Resume_Only() {
    load_Int();
    hmrbann();
}

void newAD_Call::off_MR() {
    if (Active) hmrbann();
}

COMPONENT(AD_Direct_Call, AdvertPlacement) {
    FIELDS(Int, Time_R);
    OPERATIONS(Int_Load, Int_Show);
}

void AD_Direct_Call::onEnable() {
    logging::info("Direct AD Call");
    if (!Int) return;
    Int_Load();
    // With Time_R at 5, the load goes out at 0 s, the show at 5 s and the next load at 6.5 s.
    callAfter(Time_R, &AD_Direct_Call::Int_Show);
}

// Goes straight to the request layer, without the online check that load_Int makes.
void AD_Direct_Call::Int_Load() { ads::loadInterstitial(); }

void AD_Direct_Call::Int_Show() {
    ads::showInterstitial();
    callAfter(ads::kInterstitialReload, &AD_Direct_Call::Int_Load);
}

COMPONENT(Gameplay_MB, Component) {}

void Gameplay_MB::onEnable() {
    ads::preloadBanner();
    ads::preloadRectangle();
}
