/*
 * Runs the main menu from its enable hook: it works out the memory class, pays the starting coins,
 * shows the balance and sends two analytics events. Both rewarded offers end in `grant`, and
 * `number`, set just before the advert is asked for, tells it which one was earned. The coin offer
 * then changes the balance, while the other announces an event and opens a scene.
 */
#include "shell/menu/main_menu.h"

#include "ads/analytics.h"
#include "ads/offers/coin_offers.h"
#include "platform/core/app.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "progress/coins.h"

namespace {

constexpr auto kDefaultGrantPaid = "Def_Coins";
constexpr auto kMemoryClass = "RAM";
constexpr int kMegabytesPerGigabyte = 1024;
/// What two of the coin grants give instead of nothing.
constexpr int kConsolation = 100;
constexpr int kCoinOffer = 0;
constexpr int kTryThisOffer = 1;
constexpr float kEventRetry = 1;
constexpr float kTryThisDelay = 1;

}  // namespace

COMPONENT(MainMenuHandler, RewardedOffer) {
    FIELDS(Next_Scene, Next_Scene_CT, Next_Scene_Puzz, Back_Scene, This_Scene, Next_Scene_Try_This);
    FIELDS(Daily_Reward, Code, Next, coinsText, Def_Coin, DefT_Coins);
    FIELDS(Dubal_Coin, Reward_AD, Reward_Coin, c1000, coin1000, Reward_TT, coin, RAM, FBW, number);
    OPERATIONS(Play_Btn, Play_CT, Play_Puzz, S_Back, S_This, Quit, Get_Coins, Btn_2x_Coin, Btn_Try_This_AD);
    OPERATIONS(Callme, Coins, FB_Event, Btn_TT);
}

void MainMenuHandler::onEnable() {
    RewardedOffer::onEnable();
    FBW = false;
    // Goes before `FB_Event`, which puts `RAM` in an event's name.
    Callme(device::memoryMegabytes());
    Coins();
    setShown(Code, Daily_Reward);
    setShown(Next, !Daily_Reward);
    logging::info("Daily_Reward = {}", Daily_Reward);
    FB_Event();
}

void MainMenuHandler::Callme(int megabytes) {
    // Rounds up to whole gigabytes: 2048 gives 2047 / 1024 + 1 = 2, and 3500 gives 4. Values up to
    // 1024, zero included, count as 1.
    RAM = megabytes <= kMegabytesPerGigabyte ? 1 : (megabytes - 1) / kMegabytesPerGigabyte + 1;
    if (RAM == 17 || RAM == 19) ++RAM;
    settings::setInt(kMemoryClass, RAM);
}

void MainMenuHandler::Coins() {
    if (Def_Coin && settings::getInt(kDefaultGrantPaid) == 0) {
        coins::add(DefT_Coins);
        // Remembered in the settings, so that neither a second visit nor a repeat of `Coins` pays
        // again.
        settings::setInt(kDefaultGrantPaid, 1);
    }
    if (settings::getInt(kDefaultGrantPaid) == 1) Def_Coin = false;
    coin = coins::keepShown(coinsText, *this, &MainMenuHandler::Coins);
}

void MainMenuHandler::FB_Event() {
    // Asks again after a second until analytics are allowed; `FBW` then keeps a further call from
    // sending the events twice.
    if (!analytics::allowed()) {
        rearm(kEventRetry, &MainMenuHandler::FB_Event);
    } else if (!FBW) {
        analytics::send("Main_Open");
        analytics::send(fmt::format("RAM_{}_GB", RAM));
        FBW = true;
    }
}

void MainMenuHandler::Quit() { app::quit(); }

void MainMenuHandler::waitAD_now() {
    number = kCoinOffer;
    ads::showRewarded(*this, [this] { grant(); });
    off_R();
}

void MainMenuHandler::Btn_Try_This_AD() {
    load_rew();
    show(Reward_TT);
    callAfter(ads::kOfferWait, &MainMenuHandler::waitAD_now_TT);
}

void MainMenuHandler::waitAD_now_TT() {
    number = kTryThisOffer;
    // The first callback pays the reward and the second takes the cover away.
    ads::showRewarded(
        *this, [this] { grant(); }, [this] { hide(Reward_TT); });
}

void MainMenuHandler::grant() {
    if (number == kCoinOffer) {
        Chk_Coins();
    } else if (number == kTryThisOffer) {
        ads::announce(ads::kEventEntered);
        callAfter(kTryThisDelay, &MainMenuHandler::Btn_TT);
    }
}

void MainMenuHandler::Chk_Coins() {
    ads::announce("You Have Got Successful Coins.");
    if (Dubal_Coin) {
        coins::multiply(2);
    } else if (Reward_AD) {
        coins::add(Reward_Coin);
    } else {
        // Without `c1000` a balance of 300 becomes 600, but doubling 0 leaves 0, and then the
        // balance is set to 100.
        coins::add(c1000 ? coin1000 : coins::balance());
        if (coins::balance() == 0) coins::set(kConsolation);
    }
    coin = coins::showBalance(coinsText);
    off_R();
}
