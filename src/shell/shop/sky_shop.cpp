/*
 * Sells two environments and previews their skies. In `EnvSel`, `CarCheck` puts the picked
 * environment in `c_no` and redraws the screen from its ownership; `buy_Env` and `Env_Selected`
 * then act on that same number, so a pick comes before either. A purchase is kept in the settings,
 * and so is the choice, which is stored just before the next scene loads. `Env_ACR` works apart
 * from the shop state, swapping the sky and stepping through a list of objects.
 */
#include "shell/shop/sky_shop.h"

#include <algorithm>

#include "platform/render/particles.h"
#include "platform/render/sky.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "progress/coins.h"
#include "progress/keys.h"

namespace {

constexpr int kFree = 0;
constexpr int kForSale = 1;
constexpr int kRainySky = 2;
/// A purchase sets both; either one counts.
constexpr std::array kOwnedKeys{"SkyBox_1", "Env1"};
constexpr float kLowCashSeconds = 3;
constexpr float kFireworkSeconds = 5;

bool bought() {
    return std::ranges::any_of(kOwnedKeys, [](const char* key) { return settings::getInt(key) == 1; });
}

}  // namespace

COMPONENT(EnvSel, Component) {
    FIELDS(Back_Scene, Next_Scene, Env_Seletor, Env_Lock, prices, Selectbtn, LowCashText, CarsBuy, cash, CashRequired);
    FIELDS(c_no, Firework);
    OPERATIONS(CarCheck, buy_Env, Env_Selected, NextScene, Back_P2M, Selctor_off, FW_on, FW_off, textoff);
}

void EnvSel::onCreate() { coins::showBalance(cash); }

void EnvSel::onStart() {
    timing::setScale(1);
    hideAll({Env_Lock[kFree], CarsBuy});
    setShown(Env_Lock[kForSale], !bought());
}

void EnvSel::CarCheck(int environment) {
    c_no = environment;
    Selctor_off();
    // A number outside the two environments is kept in `c_no` and clears the highlights, but
    // leaves the buttons, locks and price as they were.
    if (c_no != kFree && c_no != kForSale) return;
    const bool owned = c_no == kFree || bought();
    setShown(CarsBuy, !owned);
    setShown(Env_Lock[c_no], !owned);
    setShown(Selectbtn, owned);
    setShown(Env_Seletor[c_no], owned);
    CashRequired->setText(owned ? " USE IT " : coins::label(prices[c_no]));
}

void EnvSel::buy_Env() {
    // A balance equal to the price is enough: 500 coins against a price of 500 leaves 0.
    if (coins::balance() < prices[c_no]) {
        show(LowCashText);
        callAfter(kLowCashSeconds, &EnvSel::textoff);
    } else {
        FW_on();
        coins::add(-prices[c_no]);
        coins::showBalance(cash);
        if (c_no == kForSale) {
            for (const char* key : kOwnedKeys) settings::setInt(key, 1);
        }
    }
    // Runs after the keys are written, so a purchase replaces the lock and buy button with the
    // select button at once.
    CarCheck(c_no);
}

void EnvSel::Env_Selected() {
    settings::setInt(keys::kSky, c_no);
    NextScene();
}

void EnvSel::FW_on() {
    if (Firework) Firework->get<render::Particles>()->play();
    callAfter(kFireworkSeconds, &EnvSel::FW_off);
}

void EnvSel::FW_off() {
    hide(Firework);
    if (Firework) Firework->get<render::Particles>()->stop();
}

COMPONENT(Env_ACR, Component) {
    FIELDS(ACR, Syb_Mat, Rain, n);
    OPERATIONS(ACR_On, Sk1, Sk2, chg);
}

void Env_ACR::onEnable() {
    n = 0;
    showSky(0);
    chg();
}

void Env_ACR::ACR_On() {
    // The index is raised before it is tested. With three objects it goes 0, 1, 2, and then 3 is
    // not in the list, so it returns to 0.
    if (!ACR.has(++n)) n = 0;
    chg();
}

void Env_ACR::showSky(int index) {
    setShown(Rain, index == kRainySky);
    render::setSky(Syb_Mat[index]);
}

COMPONENT(Env_On, Component) { FIELDS(Obj); }

void Env_On::onEnable() { show(Obj); }
