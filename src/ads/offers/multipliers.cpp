#include "ads/offers/multipliers.h"

#include "progress/coins.h"

namespace {

/// Seconds before the end of its panel at which `RewardON` shows the advert.
constexpr float kAdvertLead = 1.2f;

}  // namespace

COMPONENT(RewardON, RewardedOffer) {
    FIELDS(acTive, coins, tiMe, thIs, neXt);
    OPERATIONS(Get_Coins_Jorvu, Btn_Skip);
}

// The panel is its own cover, with its skip button on it: it never takes the scene's shared cover, which would hide
// that button from its second opening on.
void RewardON::onEnable() {
    hide(neXt);
    coins = coins::balance();
    acTive = true;
    AD_LS();
    callAfter(tiMe, &RewardedOffer::off_R);
}

void RewardON::onDisable() {
    cancelAllCalls();
    off_R();
}

void RewardON::Get_Coins_Jorvu() { AD_LS(); }

void RewardON::Btn_Skip() {
    acTive = false;
    off_R();
}

void RewardON::AD_LS() { startOffer(tiMe - kAdvertLead); }

void RewardON::waitAD_now() {
    acTive = true;
    show_rew();
    logging::info("AD+======true");
    off_R();
}

void RewardON::off_R() {
    hide(Reward);
    hide(thIs);
    show(neXt);
}

void RewardON::Chk_Coins() {
    coins::multiply(2);
    ads::announce(ads::kCoinsMultiplied);
    off_R();
}

COMPONENT(XReward, RewardedOffer) {
    FIELDS(c, This, coins);
    OPERATIONS(Get_Coins_Jorvu);
}
COMPONENT(xxxReward, XReward) {}
COMPONENT(xxxxReward, XReward) {}
COMPONENT(xxxxxReward, XReward) {}

void XReward::onEnable() { Reward = This; }

void XReward::Get_Coins_Jorvu() { AD_LS(); }

void XReward::Chk_Coins() {
    coins::multiply(c);
    coins = coins::balance();
    ads::announce(ads::kCoinsMultiplied);
    off_R();
}

COMPONENT(Arrow2x, Component) {
    FIELDS(x, xx, xxx, xxxx);
    OPERATIONS(x_Reward, xx_Reward, xxx_Reward, xxxx_Reward);
}

void Arrow2x::mark(int index) { showOnly({x, xx, xxx, xxxx}, index); }
