/*
 * Counts seconds without a touch and, at the limit, shows an advert and pays for it. The count
 * runs from task through Counter to AD_LS, and each touch sends it back to the start through
 * re_set. After a grant, Chk_Coins restarts the count and flashes GO_Coin; the end of the flash,
 * in gc_Off, loads the next advert, so that one is in hand long before it is needed.
 */
#include "ads/offers/idle_advert.h"

#include "ads/service/advert_service.h"
#include "ads/service/second_network.h"
#include "platform/input/input.h"
#include "progress/coin_text.h"
#include "progress/coins.h"

namespace {

constexpr int kIdlePay = 100;
constexpr float kAdvertDelay = 0.1f;
constexpr float kFlashSeconds = 2;

bool usesFirstNetwork() { return AdmobAdsManager::Instance && AdmobAdsManager::Instance->_Name; }

}  // namespace

COMPONENT(dnt_Touch_AD, RewardedOffer) {
    FIELDS(Time_Current, Time_MaxT, coins, GO_Coin, xXx);
    OPERATIONS(Get_Coins, cc, task, Counter, re_set, show_rv, temp, gc_On, gc_Off);
}

void dnt_Touch_AD::onEnable() {
    RewardedOffer::onEnable();
    // Besides hiding the flash, this loads the first advert.
    gc_Off();
    cc();
}

void dnt_Touch_AD::onStart() { task(); }

void dnt_Touch_AD::onFrame() {
    if (input::touchCount() > 0 || input::pointerPressed()) re_set();
}

void dnt_Touch_AD::onDisable() { cancelAllCalls(); }

void dnt_Touch_AD::cc() {
    logging::warning("Counter Coin__{}", coins);
    coins = coins::balance();
    rearm(coins::kRefreshPeriod, &dnt_Touch_AD::cc);
}

void dnt_Touch_AD::task() {
    Time_Current = 0;
    logging::warning("Counter = Start");
    callRepeating(1, 1, &dnt_Touch_AD::Counter);
}

void dnt_Touch_AD::Counter() {
    Time_Current += 1;
    logging::warning("Counter = {} seconds", text::shortest(Time_Current));
    if (Time_Current < Time_MaxT) return;
    logging::warning("Counter = Done");
    // Stops the count while the advert is up; re_set starts it again, whether or not a reward was
    // earned.
    cancelCalls(&dnt_Touch_AD::Counter);
    AD_LS();
}

void dnt_Touch_AD::re_set() {
    // Without this, each touch would add another repeating call and the count would run too fast.
    // Only the count is cancelled: an advert that AD_LS has already scheduled still comes.
    cancelCalls(&dnt_Touch_AD::Counter);
    logging::warning("Counter = Reset");
    task();
}

void dnt_Touch_AD::Get_Coins() { AD_LS(); }

// Neither loads an advert nor shows the cover, unlike the base version, because preload has
// already asked for one.
void dnt_Touch_AD::AD_LS() {
    logging::warning("Counter = AD Call");
    callAfter(kAdvertDelay, &RewardedOffer::waitAD_now);
}

void dnt_Touch_AD::waitAD_now() {
    show_rv();
    off_R();
}

void dnt_Touch_AD::show_rv() {
    if (usesFirstNetwork()) {
        // The coins come with the reward: an advert that never showed pays nothing, and the count starts again.
        ads::showRewarded(
            *this,
            [this] {
                temp();
                Chk_Coins();
            },
            [this] { re_set(); });
        return;
    }
    if (const auto network = Kalvo_Ads_Manager::Instance) {
        xXx == 1 ? network->Btn_Rew_Show() : network->Btn_Int_Show();
    }
    temp();
    Chk_Coins();
}

void dnt_Touch_AD::Chk_Coins() {
    // Flips after show_rv has read it and before gc_Off preloads, so the kind loaded is the kind
    // shown next: from 0, an interstitial is shown, xXx becomes 1, and a rewarded advert is loaded
    // and then shown.
    xXx = xXx == 1 ? 0 : 1;
    logging::warning("Counter = Reward AD");
    coins::add(kIdlePay);
    re_set();
    gc_On();
    off_R();
}

void dnt_Touch_AD::temp() { ads::announce("You Have Done 100 Coins Reward"); }

void dnt_Touch_AD::gc_On() {
    show(GO_Coin);
    callAfter(kFlashSeconds, &dnt_Touch_AD::gc_Off);
}

void dnt_Touch_AD::gc_Off() {
    preload();
    hide(GO_Coin);
}

void dnt_Touch_AD::preload() {
    if (usesFirstNetwork()) {
        load_rew();
    } else if (const auto network = Kalvo_Ads_Manager::Instance) {
        xXx == 1 ? network->Btn_Rew_Load() : network->LoadInt();
    }
}
