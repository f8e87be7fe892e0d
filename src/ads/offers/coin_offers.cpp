/*
 * Pays coins for rewarded adverts in two ways. my_AD_RewVid follows the course of RewardedOffer
 * and adds to a counter kept in the settings. Code_InApp_AD runs its own wait, from Btn_InApp_AD
 * through waitAD_now_TT to Chk_Coins, and pays in Btn_TT, with setWaiting swapping its buttons for
 * the cover meanwhile.
 */
#include "ads/offers/coin_offers.h"

#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "progress/coins.h"

namespace {

constexpr std::int64_t kCounterGrant = 500;

}  // namespace

COMPONENT(my_AD_RewVid, RewardedOffer) {
    FIELDS(Chk_pps, Name_pps, Cur_pps, TxT_pps);
    OPERATIONS(Get_Coins, Btn_My_Call);
}

void my_AD_RewVid::onCreate() { my_AD_rv = this; }

void my_AD_RewVid::onEnable() {
    RewardedOffer::onEnable();
    if (Chk_pps) showCounter();
}

void my_AD_RewVid::Get_Coins() { AD_LS(); }

void my_AD_RewVid::Chk_Coins() {
    ads::announce(ads::kCoinsGranted);
    off_R();
    // The grant is a 64-bit constant, so the sum is made in 64 bits before it is saturated:
    // 2147483600 + 500 gives 2147484100, which an int could not hold.
    settings::setInt(Name_pps, coins::saturate(settings::getInt(Name_pps) + kCounterGrant));
    showCounter();
}

void my_AD_RewVid::showCounter() {
    Cur_pps = settings::getInt(Name_pps);
    if (TxT_pps) TxT_pps->setText(fmt::format("{} = {}", Name_pps, Cur_pps));
}

COMPONENT(Code_InApp_AD, RewardedOffer) {
    FIELDS(Bottom, Right, InApp, coin, add, coinsText);
    OPERATIONS(Coins, Btn_InApp_AD, Btn_TT, waitAD_now_TT);
}

void Code_InApp_AD::onEnable() {
    RewardedOffer::onEnable();
    Coins();
}

void Code_InApp_AD::Coins() { coin = coins::keepShown(coinsText, *this, &Code_InApp_AD::Coins); }

void Code_InApp_AD::Btn_InApp_AD() {
    setWaiting(true);
    load_rew();
    callAfter(ads::kOfferWait, &Code_InApp_AD::waitAD_now_TT);
}

void Code_InApp_AD::waitAD_now_TT() {
    // The second callback only brings the buttons back, so an offer that ends there pays nothing.
    ads::showRewarded(
        *this, [this] { Chk_Coins(); }, [this] { setWaiting(false); });
}

void Code_InApp_AD::Chk_Coins() {
    ads::announce(ads::kEventEntered);
    Btn_TT();
}

void Code_InApp_AD::Btn_TT() {
    coin = coins::balance();
    coins::add(add);
    setWaiting(false);
}

void Code_InApp_AD::setWaiting(bool waiting) {
    setShown(Bottom, !waiting);
    setShown(InApp, !waiting);
    setShown(Right, waiting);
    setShown(Reward, waiting);
}
