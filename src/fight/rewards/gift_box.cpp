/*
 * Counts down to a gift, pays coins or a revival once an advert is granted, and asks for a small
 * banner. The gift's timer runs frame by frame and opens the button at zero; both ways of asking
 * for coins go through `Get_Coins`, which arms the grant, and `Chk_Coins`, which pays it. An
 * unarmed grant pays nothing. The revive panel has its own countdown, halted by a press, and its
 * granted advert leads through `Watch_Now` to the hero.
 */
#include "fight/rewards/gift_box.h"

#include "ads/requests.h"
#include "ads/service/advert_service.h"
#include "fight/hero/combat.h"
#include "fight/level/controller.h"
#include "fight/menu/fight_menu.h"
#include "fight/rewards/offers.h"
#include "fight/sound/sound_manager.h"
#include "progress/coins.h"

namespace {

constexpr int kGiftCoins = 500;
constexpr int kPickUpCoins = 300;
constexpr float kReviveCountdown = 6;
constexpr float kReviveDelay = 2;
constexpr float kBannerRetry = 3;

void showEnemies(bool on) {
    if (const auto controller = FightMode_GameManager::instance) controller->OffEnemies(on);
}

}  // namespace

COMPONENT(Gift_Sc, Component) {
    FIELDS(MaxTime, currentTime, StartNow, StopTimer, GiftFiller, TimeTxt, TimeObj, GiftAnim, GiftBtn, Reward);
    FIELDS(RewardValue, xXx, GiveReward, isGiftBoxClick, GiftBoxReward);
    OPERATIONS(TimeStart, GiftBoxClick, GiftBoxPickUp, Get_Coins, Chk_Coins, ShowTime, coinShow);
}

void Gift_Sc::onEnable() {
    rewind();
    GiveReward = false;
    ShowTime(std::ceil(currentTime));
}

// Leaves `StartNow` as it is, so a timer that was once started counts again from the next frame.
void Gift_Sc::rewind() {
    currentTime = MaxTime;
    StopTimer = false;
    GiftFiller->setFillAmount(0);
    GiftAnim->play("Idle");
}

void Gift_Sc::ShowTime(float seconds) {
    // Adding 0 turns the -0 of a rounded-up last frame into 0.
    TimeTxt->setText("Time :00:" + text::shortest(seconds + 0.0f));
    // With a `MaxTime` of 10 and 6 seconds left, the filler stands at (10 - 6) / 10 = 0.4, so it
    // fills up as the time runs out.
    GiftFiller->setFillAmount((MaxTime - currentTime) / MaxTime);
}

void Gift_Sc::onFrame() {
    if (!StartNow || StopTimer) return;
    if (currentTime > 0) {
        currentTime -= timing::delta();
        ShowTime(std::ceil(currentTime));
    }
    if (currentTime > 0) return;
    StopTimer = true;
    GiftAnim->play("Alert");
    hide(TimeObj);
    GiftBtn->interactable = true;
}

void Gift_Sc::GiftBoxClick() {
    isGiftBoxClick = true;
    Get_Coins(kGiftCoins);
    fight::click();
}

void Gift_Sc::GiftBoxPickUp() {
    GiftBoxReward = true;
    Get_Coins(kPickUpCoins);
    fight::click();
}

void Gift_Sc::Get_Coins(int amount) {
    xXx = amount;
    if (!device::reachable()) return;
    GiveReward = true;
    RewardValue = amount;
    ads::hideRectangle();
    showEnemies(false);
    ads::offer(*this, Reward, [this] { Chk_Coins(); });
    // The enemies come back after the wait whether or not the advert paid.
    callAfter(ads::kOfferWait, [] { showEnemies(true); });
}

void Gift_Sc::Chk_Coins() {
    // Clearing the flag while reading it lets one armed grant pay once, even if the callback comes
    // again.
    if (!std::exchange(GiveReward, false)) return;
    ads::announce(ads::kCoinsGranted);
    coins::add(RewardValue);
    logging::info("Total Coins {}", coins::balance());
    if (MainMenu::Instance) MainMenu::Instance->UpdateCoins();
    if (FightMode_GameManager::instance) FightMode_GameManager::instance->UpdateCoins();
    // A grant without the box's flag ends here; the box's own also locks the button and restarts
    // the timer.
    if (!std::exchange(isGiftBoxClick, false)) return;
    GiftBtn->interactable = false;
    rewind();
    show(TimeObj);
}

COMPONENT(PlayerRevive_Ad, Component) {
    FIELDS(TimerOffPanel, TimeStart, ShowTime, CloseBtn, BG, NoInternetPanel);
    OPERATIONS(OnClick, Watch_Now, Close, ShowVide, Reward);
}

void PlayerRevive_Ad::onEnable() {
    hide(CloseBtn);
    show(ShowTime->object());
    hide(BG);
    TimeStart = true;
}

void PlayerRevive_Ad::onDisable() {
    // Refilled here, so that the next showing starts from 6 seconds.
    TimerOffPanel = kReviveCountdown;
    TimeStart = false;
}

void PlayerRevive_Ad::onFrame() {
    if (!TimeStart) return;
    if (TimerOffPanel > 0) {
        TimerOffPanel -= timing::delta();
        ShowTime->setText(text::fixed(TimerOffPanel));
    }
    if (TimerOffPanel <= 0) hide(object());
}

void PlayerRevive_Ad::OnClick() {
    // Halts the countdown, which would otherwise close the panel while the advert is awaited; the
    // close button takes over as the way out.
    TimeStart = false;
    show(CloseBtn);
    if (fight::onlineOrShow(NoInternetPanel)) ShowVide();
    fight::click();
}

void PlayerRevive_Ad::ShowVide() {
    ads::offer(*this, BG, [this] { Watch_Now(); });
}

void PlayerRevive_Ad::Reward() {
    if (const Ref<PlayerCombat> hero = PlayerCombat::instance) hero->Revive();
}

void PlayerRevive_Ad::Watch_Now() {
    callAfter(kReviveDelay, &PlayerRevive_Ad::Reward);
    hide(object());
}

void PlayerRevive_Ad::Close() {
    hide(object());
    fight::click();
}

COMPONENT(BannerShow, Component) { OPERATIONS(load_bann, AgainCallBanner, bann); }

void BannerShow::onEnable() {
    load_bann();
    // A banner that was not ready is only requested by the first call, so this second one can show
    // it.
    callAfter(kBannerRetry, &BannerShow::AgainCallBanner);
}

void BannerShow::load_bann() {
    const Ref<AdmobAdsManager> service = AdmobAdsManager::Instance;
    if (!service) return;
    if (service->IsSmallBannerReady()) {
        bann();
    } else {
        service->LoadSmallBanner();
    }
}

void BannerShow::bann() { AdmobAdsManager::Instance->ShowSmallBanner(); }
