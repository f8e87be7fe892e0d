/*
 * Drives a shop in which models are browsed, bought with coins and chosen. The derived shop
 * supplies the settings keys and the field that holds the shown item, so this code works on that
 * field by reference. Ownership is never cached: whatever changes the item or buys it calls
 * CarCheck, which rereads the settings and redraws the price, the lock and the buttons.
 */
#include "shell/shop/selection_shop.h"

#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "progress/coins.h"
#include "progress/keys.h"

namespace {

constexpr auto kShopVisited = "Reward";
constexpr float kLowCashSeconds = 3;
constexpr float kFireworkSeconds = 2.5f;

}  // namespace

COMPONENT(SelectionShop, RewardedOffer) {
    FIELDS(UAD, coin, CarsBuy, Cars_Model, prices, Selectbtn, LockImage, LowCashText, ModleNum, cash, CashRequired);
    FIELDS(Firework, Get_2x, Get2X_B, Get2X_T);
    OPERATIONS(NextModleBtn, PreviousModleBtn, buy_Cars, Cars_Selected, Try_This_Now, Get_Coins, Btn_Buy, CarCheck);
    OPERATIONS(Coins, FW_on, FW_off, textoff);
}

void SelectionShop::onEnable() {
    RewardedOffer::onEnable();
    // The item must be set first, because the choice, the model and the price below all read it.
    shownItem() = openingItem();
    Cars_Selected();
    showOnly(Cars_Model, shownItem());
    CarCheck();
    Coins();
}

void SelectionShop::onStart() {
    timing::setScale(1);
    if (settings::getInt(kShopVisited) == 0) settings::setInt(kShopVisited, 1);
}

void SelectionShop::Coins() { coin = coins::keepShown(cash, *this, &SelectionShop::Coins); }

// A prefix of "Robo" and item 3 give the key "Robo3".
std::string SelectionShop::ownedKey(int item) const { return shopKeys().ownedPrefix + std::to_string(item); }

void SelectionShop::browse(int direction) {
    if (Cars_Model.empty()) return;
    int& item = shownItem();
    // The old model is hidden before the reference moves on, since the index then names the new
    // one.
    hide(Cars_Model[item]);
    item = (item + direction + Cars_Model.count()) % Cars_Model.count();
    show(Cars_Model[item]);
    CarCheck();
}

// Item 0 is free and needs no stored key.
bool SelectionShop::owns(int item) const { return item == 0 || settings::getInt(ownedKey(item)) == 1; }

void SelectionShop::CarCheck() {
    const int item = shownItem();
    const bool owned = owns(item);
    CashRequired->setText(owned ? "0" : coins::label(prices[item]));
    Btn_Buy(owned ? 0 : 1);
    setShown(Selectbtn, owned);
    setShown(LockImage, !owned);
}

void SelectionShop::Btn_Buy(int shown) {
    // Any other number leaves the buttons as they are.
    if (shown != 0 && shown != 1) return;
    setShown(CarsBuy, shown == 1);
    if (Get_2x) setShown(Get2X_T, shown == 1);
}

void SelectionShop::buy_Cars() {
    const int item = shownItem();
    // Too few coins end the purchase here, before the balance or the ownership changes.
    if (coins::balance() < prices[item]) {
        show(LowCashText);
        callAfter(kLowCashSeconds, &SelectionShop::textoff);
        return;
    }
    FW_on();
    coins::add(-prices[item]);
    coin = coins::showBalance(cash);
    // With a last item of 7, only items 1 to 7 get a key.
    if (item > 0 && item <= shopKeys().lastItem) settings::setInt(ownedKey(item), 1);
    // This comes after the key is stored, so the new owner sees the select button at once.
    CarCheck();
}

void SelectionShop::FW_on() {
    show(Firework);
    callAfter(kFireworkSeconds, &SelectionShop::FW_off);
}

void SelectionShop::Cars_Selected() { settings::setInt(shopKeys().choice, shownItem()); }

void SelectionShop::Chk_Coins() {
    grantDoubling();
    coin = coins::showBalance(cash);
}

COMPONENT(Trythis_Player, RewardedOffer) {
    FIELDS(Code, tiMe, This_Scene, Next_Scene, Ambulance, Car, Robot_Spider, Puzzel);
    OPERATIONS(Btn_Try_This, S_Next, S_This);
}

// Grants the trial: the item is handed over first, and the scene change waits tiMe seconds.
// Ambulance and Car also set the hero-choosing flag, which Robot_Spider alone does not.
void Trythis_Player::Chk_Coins() {
    ads::announce("You Have Successfully Unlocked This Player.");
    if (Robot_Spider || Ambulance || Car) Code->Try_This_Now();
    if (Ambulance || Car) settings::setInt(keys::kChoosingHero, 1);
    if (Robot_Spider) callAfter(tiMe, &Trythis_Player::S_Next);
    if (Ambulance) callAfter(tiMe, &Trythis_Player::S_This);
    // A car goes on to the next scene only in a puzzle; otherwise it takes the S_This route, as an
    // ambulance does.
    if (Car) callAfter(tiMe, Puzzel ? &Trythis_Player::S_Next : &Trythis_Player::S_This);
    off_R();
}
