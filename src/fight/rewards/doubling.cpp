/*
 * Shows the reward amounts of a panel and pays out after a rewarded offer. Enabling it may grant
 * diamonds, then fills the texts after a short delay. Get_Coins() raises GiveReward when online;
 * Chk_Coins() and GrantGenericCoins() pay only if it is raised and lower it at once, so one
 * request pays once. LevelRewardDouble decides whether the level's reward or both whole balances
 * are doubled.
 */
#include "fight/rewards/doubling.h"

#include "ads/requests.h"
#include "fight/level/balances.h"
#include "fight/level/controller.h"
#include "fight/rewards/offers.h"
#include "fight/sound/sound_manager.h"
#include "progress/coins.h"

namespace {

constexpr int kFirstDiamonds = 100;
constexpr int kFewestDiamonds = 25;
constexpr int kMostDiamonds = 49;

}  // namespace

COMPONENT(DoubleReward, Component) {
    FIELDS(GP_CT, Reward_Coin, Reward_Diamond, LevelRewardDouble, Reward, NoInternetPanel, Rewardtxt);
    FIELDS(RewardTextDiamond, GpCt_Music, _Gp_Music, CoinValue, DiamondsValue, coins, diamonds, GenericCoins_Value);
    FIELDS(GiveReward, isMainMenu, isGamePanel, _Gp_2x_Coins);
    OPERATIONS(Btn_2x_Coin, Get_Coins, GenericCoins, BtnClick, Chk_Coins, GrantGenericCoins, Chk_Coins_U);
}

void DoubleReward::onEnable() {
    if (GpCt_Music) hide(_Gp_Music);
    coins = coins::balance();
    if (GP_CT) {
        // An empty balance receives 100 diamonds, and others a random 25 to 49; the 1 is added
        // because the upper bound is left out.
        diamonds::add(diamonds::balance() == 0 ? kFirstDiamonds : rng::range(kFewestDiamonds, kMostDiamonds + 1));
    }
    // Read after the grant, so that it is included.
    diamonds = DiamondsValue = diamonds::balance();
    GiveReward = false;
    startRoutine(showAmountsSoon());
}

void DoubleReward::onDisable() {
    if (GpCt_Music) show(_Gp_Music);
}

Routine DoubleReward::showAmountsSoon() {
    co_await until::realSeconds(fight::kBalanceDelay);
    if (LevelRewardDouble) {
        // Read after the delay, and kept as the amount that Chk_Coins() will double.
        CoinValue = FightMode_GameManager::instance->LevelRewardInt;
    } else {
        CoinValue = coins::balance();
        DiamondsValue = diamonds::balance();
        showBalances();
    }
    if (!GP_CT) co_return;
    fight::showNumber(Reward_Coin, coins::balance());
    fight::showNumber(Reward_Diamond, diamonds::balance());
}

void DoubleReward::showBalances() const {
    fight::showNumber(Rewardtxt, coins::balance());
    fight::showNumber(RewardTextDiamond, diamonds::balance());
}

void DoubleReward::Btn_2x_Coin() {
    ads::offer(*this, Reward, [this] { Chk_Coins(); });
}

void DoubleReward::Get_Coins() {
    if (fight::onlineOrShow(NoInternetPanel)) {
        GiveReward = true;
        ads::loadRewarded();
        show(Reward);
        // The cover goes away after this wait whether or not an advert was shown.
        callAfter(ads::kOfferWait, [this] { hide(Reward); });
    }
    BtnClick();
}

void DoubleReward::GenericCoins(int amount) {
    // Must be stored before the request, as GrantGenericCoins() takes the amount from here later.
    GenericCoins_Value = amount;
    Get_Coins();
}

void DoubleReward::BtnClick() { fight::click(); }

void DoubleReward::Chk_Coins() {
    if (!std::exchange(GiveReward, false)) return;
    if (LevelRewardDouble) {
        // Multiplied in 64 bits, so a large reward cannot overflow before it is brought back into
        // range. A reward of 300 becomes 600, and the whole 600 is added to the balance.
        CoinValue = coins::saturate(std::int64_t{2} * CoinValue);
        coins::add(CoinValue);
        fight::showNumber(Rewardtxt, CoinValue);
    } else {
        // Holds the balance from before the doubling.
        CoinValue = coins::balance();
        doubleBalances();
    }
    logging::info("Total Coins {}", coins::balance());
    logging::info("Total diamonds {}", diamonds::balance());
}

void DoubleReward::GrantGenericCoins() {
    if (!std::exchange(GiveReward, false)) return;
    coins::add(GenericCoins_Value);
    fight::showNumber(Rewardtxt, coins::balance());
}

void DoubleReward::Chk_Coins_U() {
    hide(Reward);
    doubleBalances();
}

void DoubleReward::doubleBalances() {
    coins::multiply(2);
    // Adding the balance to itself doubles it: 40 diamonds become 80, and none stay none.
    diamonds::add(diamonds::balance());
    showBalances();
}
