/*
 * Runs two rewarded offers: coins when a countdown ends, and a vehicle brought to a fixed point.
 * Both hand a `grant` callback to `ads::offer`, and the reward is given in that callback. The
 * countdown drives itself by rearming `chk` until the panel comes up, and `startCount` sets it
 * going again. The vehicle offer cycles its pictures in the same way, and the index of the current
 * picture is also the vehicle to deliver.
 */
#include "openworld/missions/offers.h"

#include "ads/requests.h"
#include "openworld/missions/story.h"
#include "openworld/scene/health_bar.h"
#include "openworld/scene/scene_controller.h"
#include "platform/ui/text.h"
#include "progress/coins.h"

namespace {

constexpr float kSettleTime = 1;
constexpr float kCalmSeconds = 10;  // Without a hit or a wanted star before the run-out offer may come up.
constexpr float kDeliveryDelay = 0.169f;

}  // namespace

COMPONENT(Game_2x_Coins, Component) {
    FIELDS(g2xc_Stop, g2xc_Active, g2xc_Max, g2xc_Min, g2xc_Minus, g2xc_Timer, g2xc_Current, g2xc_Text, g2xc_Pannel);
    FIELDS(g2xc_2x, g2xc_Coin_ADD, Reward_AD);
    OPERATIONS(Btn_2X_Coins, Btn_2X_Close);
}

void Game_2x_Coins::startCount() {
    g2xc_Current = g2xc_Max;
    hide(g2xc_Pannel);
    g2xc_Active = true;
    // Ticks at once, without waiting for the timer: with a maximum of 10 and 2 taken off each
    // time, the first number shown is 8.
    chk();
}

// Once the count has run out, the offer waits for a calm moment: it never comes up over a fight or a chase.
void Game_2x_Coins::chk() {
    watchForTrouble();
    if (!g2xc_Active && isCalm()) {
        // Returns without rearming, so the ticks end here until `startCount` is called by the
        // grant or the close button.
        show(g2xc_Pannel);
        return;
    }
    if (!g2xc_Active) {
        rearm(static_cast<float>(g2xc_Timer), &Game_2x_Coins::chk);
        return;
    }
    // A stopped count still rearms below, so it goes on from the same number once `g2xc_Stop` is
    // cleared.
    if (!g2xc_Stop) g2xc_Current -= g2xc_Minus;
    if (g2xc_Current == g2xc_Min) {
        g2xc_Current = 0;
        g2xc_Active = false;
    }
    g2xc_Text->setText(std::to_string(g2xc_Current));
    rearm(static_cast<float>(g2xc_Timer), &Game_2x_Coins::chk);
}

void Game_2x_Coins::watchForTrouble() {
    // Without a health bar the last value stands in, so its absence never looks like a hit. Only a
    // drop counts; healing does not restart the calm period.
    const float health = VN_Health::vn_Health ? VN_Health::vn_Health->_Current : lastHealth_;
    // The first star is lit for as long as any is: the count itself drops a step before the stars go out.
    const Ref<VN_Pannel> scene = VN_Pannel::vn_Pannel;
    const bool wanted = scene && !scene->_P_Star.empty() && scene->_P_Star[0] && scene->_P_Star[0]->active();
    if (wanted || health < lastHealth_) calmSince_ = timing::now();
    lastHealth_ = health;
}

bool Game_2x_Coins::isCalm() const { return timing::now() - calmSince_ >= kCalmSeconds; }

void Game_2x_Coins::Btn_2X_Coins() {
    ads::offer(*this, Reward_AD, [this] { grant(); });
}

void Game_2x_Coins::grant() {
    ads::announce(ads::kCoinsGranted);
    hide(Reward_AD);
    if (g2xc_2x) {
        coins::multiply(2);
    } else {
        coins::add(g2xc_Coin_ADD);
    }
    startCount();
}

COMPONENT(Traffic_Work, Component) {
    FIELDS(t_Traffic, t_Image, t_Val, t_Total, t_Loop, t_Location, xXx_T, Mobile, Btn_Traffic, Btn_Mobile, Reward);
    OPERATIONS(Btn_Traffic_Now, Btn_Traffic_Number);
}

void Traffic_Work::onEnable() { callAfter(kSettleTime, &Traffic_Work::call); }

// In menu mode the picture loop never starts, so `t_Val` changes only through the menu.
void Traffic_Work::call() {
    const bool available = !Code_Mission_Wise::storyRuns();
    setShown(Btn_Traffic, available && !Mobile);
    setShown(Btn_Mobile, available && Mobile);
    if (!available || Mobile) return;
    t_Total = t_Traffic.count();
    Traffic_Loop();
}

void Traffic_Work::Traffic_Loop() {
    // Steps before it shows: from 0 with three vehicles the pictures run 1, 2, 0, 1.
    if (++t_Val >= t_Total) t_Val = 0;
    showOnly(t_Image, t_Val);
    rearm(t_Loop, &Traffic_Work::Traffic_Loop);
}

void Traffic_Work::Btn_Traffic_Number(int number) {
    t_Val = Mobile ? number : number - 1;
    Btn_Traffic_Now();
}

void Traffic_Work::Btn_Traffic_Now() {
    ads::offer(*this, Reward, [this] { grant(); });
}

void Traffic_Work::grant() {
    ads::announce("You Have Done Vehicle Reward.");
    // The vehicle called before goes first, and its successor is spawned only after the delay, at
    // the same place.
    destroy(xXx_T);
    callAfter(kDeliveryDelay, &Traffic_Work::Traffic_Call);
}

void Traffic_Work::Traffic_Call() { xXx_T = spawn(t_Traffic[t_Val], t_Location->position(), t_Location->rotation()); }
