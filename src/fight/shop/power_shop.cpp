/*
 * Runs a hero's power shop and shows the owned powers' buttons in a fight. Each selection goes
 * through OnPowerClick, which refreshes the whole tree before it describes the selected power,
 * because the description uses the locks and the total worked out on the way. A purchase takes the
 * coins, stores the ownership, celebrates, and then selects the current power again to redraw
 * everything. Ownership is read from the stored keys, and Locked and Ready are copies that the
 * refresh renews.
 */
#include "fight/shop/power_shop.h"

#include <algorithm>

#include "fight/level/balances.h"
#include "fight/level/controller.h"
#include "fight/screens/buttons.h"
#include "fight/sound/sound_manager.h"
#include "platform/kits/tween/panel_animation.h"
#include "progress/coins.h"

namespace {

constexpr float kCelebrationSeconds = 1.4f;
constexpr float kZoomOutSeconds = 0.5f;

/// The children of a power's button.
enum ButtonChild { kHighlight, kCelebration, kIcon, kReadyMark };

}  // namespace

COMPONENT(PowerBtnHandler, Component) {
    FIELDS(ComingSoon, Btn, Locked, Ready, Unlocked, BtnsBackCheck, LinesShow);
    OPERATIONS(ReadyCheck, LinesOn);
}

bool PowerBtnHandler::ReadyCheck() {
    // A power that needs nothing is ready at once, since none_of is true for an empty list. The
    // result rests on the Locked flags of the needed buttons, which must be up to date.
    Ready = std::ranges::none_of(BtnsBackCheck, [](const Ref<PowerBtnHandler>& needed) { return needed->Locked; });
    return Ready;
}

void PowerBtnHandler::LinesOn() {
    for (const Ref<Object>& line : LinesShow) line->get<ui::Image>()->color = colors::kGreen;
}

COMPONENT(PowersHandling_Fighting, Component) {
    FIELDS(PowerPref, PowerBtns, Highlighter, PowerIcons, UnlockCelebration, BeReadyIcons, Videos, PowerNames);
    FIELDS(TapHold, PowersPriceInCoins, LockedC, UnLockedC, ReadyC, LockedPower, ReadyPower, UnlockedPower);
    FIELDS(PowersPanel, AbilityPanel, AbilitiesTxt, PowerNameTxt, tapHoldText, PriceShow, Description, IconOnAbility);
    FIELDS(BuyBtn, ZoomInBtn, ZoomOutBtn, CrossBtn, VideoScreen, NoVideoPanel, VPlayer, ZoomPanel, ShopPanel);
    FIELDS(CurrentPower, TotalUnlockPowers);
    OPERATIONS(OnPowerClick, OnBuyClick, BuyDone, ZoomIn, ZoomOut, ZoomPanelOff, CoinsTake, RemoveCoins, SetBtns);
}

void PowersHandling_Fighting::onEnable() {
    fight::bindClick(BuyBtn, *this, [this] { OnBuyClick(); });
    fight::bindClick(ZoomInBtn, *this, [this] { ZoomIn(); });
    fight::bindClick(ZoomOutBtn, *this, [this] { ZoomOut(); });
    OnPowerClick(0);
}

bool PowersHandling_Fighting::owns(int power) const { return fight::isOwned(PowerPref, power); }

void PowersHandling_Fighting::OnPowerClick(int index) {
    CurrentPower = index;
    show(AbilityPanel);
    // refreshButton adds to this total, so without the reset each click would count the owned
    // powers again.
    TotalUnlockPowers = 0;
    // Going up by number matters: ReadyCheck reads the Locked flags of the powers needed, and
    // those come earlier in the list.
    for (int power = 0; power < PowerBtns.count(); ++power) refreshButton(power);
    describeSelected();
    showSelected();
    fight::click();
}

void PowersHandling_Fighting::refreshButton(int power) {
    PowerBtnHandler& button = *PowerBtns[power];
    const auto paint = [&](const Shared<render::Texture>& picture, Color color) {
        fight::setPicture(button.Btn, picture);
        PowerIcons[power]->color = color;
    };
    button.Locked = !owns(power);
    if (!button.Locked) {
        ++TotalUnlockPowers;
        paint(UnlockedPower, UnLockedC);
        button.LinesOn();
        hide(BeReadyIcons[power]);
        // All powers share one buy button. describeSelected runs after the loop and shows it again
        // if the selected power is for sale and ready.
        hide(BuyBtn->object());
    } else if (button.ReadyCheck()) {
        paint(ReadyPower, ReadyC);
        // The mark needs enough coins as well as readiness: at a price of 500 it shows with 500
        // coins but not with 499.
        setShown(BeReadyIcons[power], coins::balance() >= PowersPriceInCoins[power]);
    } else {
        paint(LockedPower, LockedC);
    }
}

void PowersHandling_Fighting::describeSelected() {
    PowerBtnHandler& selected = *PowerBtns[CurrentPower];
    if (selected.ComingSoon) return Description->setText("This Power will be added soon!");
    // Ready is not renewed for an owned power, so ownership has to count by itself.
    const bool reachable = !selected.Locked || selected.Ready;
    Description->setText(reachable ? "" : "Please purchase previous first!");
    BuyBtn->object().setShown(selected.Locked && selected.Ready);
    AbilitiesTxt->setText(fmt::format("ABILITIES {}/{}", TotalUnlockPowers, PowerBtns.count()));
}

void PowersHandling_Fighting::showSelected() {
    showOnly(Highlighter, CurrentPower);
    PowerNameTxt->setText(PowerNames[CurrentPower]);
    tapHoldText->setText(TapHold[CurrentPower] ? "HOLD" : "TAP");
    IconOnAbility->picture = PowerIcons[CurrentPower]->picture;

    const Shared<render::Picture>& preview = Videos[CurrentPower];
    const bool hasPreview = preview != nullptr;
    setShown(VideoScreen, hasPreview);
    setShown(ZoomInBtn->object(), hasPreview);
    setShown(NoVideoPanel, !hasPreview);
    if (hasPreview) {
        VPlayer->clip = preview;
        VPlayer->play();
    }
    // For a power that is owned or not yet for sale, the price text is left as it was.
    if (!PowerBtns[CurrentPower]->ComingSoon && !owns(CurrentPower)) {
        fight::showNumber(PriceShow, PowersPriceInCoins[CurrentPower]);
    }
}

void PowersHandling_Fighting::OnBuyClick() {
    fight::click();
    PowerBtnHandler& selected = *PowerBtns[CurrentPower];
    // Ownership is stored before the celebration starts, so a second tap during it ends here and
    // takes no more coins.
    if (selected.ComingSoon || owns(CurrentPower)) return;
    if (coins::balance() < PowersPriceInCoins[CurrentPower]) return show(ShopPanel);
    // With 1000 coins and a price of 400, CoinsTake gets -400 and 600 are left.
    RemoveCoins(PowersPriceInCoins[CurrentPower]);
    fight::setOwned(PowerPref, CurrentPower);
    selected.Locked = false;
    show(UnlockCelebration[CurrentPower]);
    // The redraw waits for the celebration. BuyDone uses the selection of that moment, but the
    // bought power is repainted even if another has been selected since, as all buttons are
    // refreshed.
    callAfter(kCelebrationSeconds, &PowersHandling_Fighting::BuyDone);
}

void PowersHandling_Fighting::CoinsTake(int amount) {
    coins::add(amount);
    if (const auto controller = FightMode_GameManager::instance) controller->UpdateCoins();
}

void PowersHandling_Fighting::ZoomIn() {
    hide(VideoScreen);
    show(ZoomPanel);
    fight::click(&SoundManagerVq::Select);
}

void PowersHandling_Fighting::ZoomOut() {
    ZoomPanel->getInChildren<kits::PanelAnimation>()->close();
    // The panel stays up for half a second after close(), so that the closing animation can be
    // seen before it is hidden.
    callAfter(kZoomOutSeconds, &PowersHandling_Fighting::ZoomPanelOff);
    fight::click(&SoundManagerVq::Close);
}

void PowersHandling_Fighting::ZoomPanelOff() {
    hide(ZoomPanel);
    show(VideoScreen);
}

void PowersHandling_Fighting::SetBtns() {
    // The lists are emptied first, so a repeated call rebuilds them instead of appending a second
    // set, and each index stays equal to its power number.
    Highlighter = UnlockCelebration = BeReadyIcons = {};
    PowerIcons.clear();
    for (int power = 0; power < PowerBtns.count(); ++power) {
        Object& button = PowerBtns[power]->object();
        // Names count from 1, so power 0 is called "Power 1".
        button.setName(fmt::format("Power {}", power + 1));
        Highlighter.push_back(button.child(kHighlight));
        UnlockCelebration.push_back(button.child(kCelebration));
        PowerIcons.push_back(button.child(kIcon)->get<ui::Image>());
        BeReadyIcons.push_back(button.child(kReadyMark));
    }
}

COMPONENT(PowersEnabler, Component) { FIELDS(PowerPref, PowerBtns, UnlockForTest); }

void PowersEnabler::onEnable() {
    // Ownership is read each time the component is enabled, so a power bought in between appears
    // the next time.
    for (int power = 0; power < PowerBtns.count(); ++power)
        setShown(PowerBtns[power], fight::isOwned(PowerPref, power));
}
