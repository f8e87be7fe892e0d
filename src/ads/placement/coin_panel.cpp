/*
 * Opening the panel runs the offer's own opening first, then refreshes the balance and turns the
 * switches into advert steps. refreshBalance then books its own next run. Under Game_Pannel,
 * Get_Coins_Jorvu clears the medium rectangle before the offer, and Chk_Coins brings it back after
 * doubling the coins.
 */
#include "ads/placement/coin_panel.h"

#include "ads/offers/multipliers.h"
#include "progress/coins.h"

COMPONENT(new_AD_Call, RewardedOffer) {
    FIELDS(Coin, All_Coin, Bann, MRec, Inter, Fight, Shoot_Transform);
    FIELDS(Load_Ban, Load_Med_Rec, Load_Int, Load_Rew, Game_Pannel);
    OPERATIONS(load_bann, bann, load_mrbann, mrbann, call_try, hmrbann, load_Int, show_Int);
    OPERATIONS(InT_Now, MRec_Now, Get_Coins_Jorvu);
}

void new_AD_Call::onCreate() { instance = this; }

void new_AD_Call::onEnable() {
    RewardedOffer::onEnable();
    refreshBalance();
    if (Bann) bann();
    if (MRec || Inter) mrbann();
    // Comes after the rectangle switches, so it wins over them: with MRec and Fight both set, the
    // rectangle asked for above is hidden again and its pending retry cancelled.
    if (Fight || Shoot_Transform) {
        bann();
        load_Int();
        hmrbann();
    }
    if (Load_Ban) load_bann();
    if (Load_Med_Rec) load_mrbann();
    if (Load_Int) load_Int();
    if (Load_Rew) load_rew();
}

void new_AD_Call::onDisable() {
    if (MRec) hmrbann();
}

void new_AD_Call::refreshBalance() {
    Coin = coins::balance();
    for (const Ref<ui::Text>& text : All_Coin) coins::show(text, Coin);
    rearm(coins::kRefreshPeriod, &new_AD_Call::refreshBalance);
}

void new_AD_Call::Get_Coins_Jorvu() {
    if (Game_Pannel) hmrbann();
    AD_LS();
}

void new_AD_Call::Chk_Coins() {
    coins::multiply(2);
    ads::announce(ads::kCoinsMultiplied);
    if (Game_Pannel) mrbann();
}
