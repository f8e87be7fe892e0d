/*
 * Drives the main menu by one value, CurrentPanel: the handlers set it and call PanelOn, which
 * shows and hides the panels to match. Full panels replace one another, while exit, settings,
 * store and daily reward open over them and go back through closeOverlay. Coin and diamond
 * balances live outside the menu, so whatever changes them here must call UpdateCoins or
 * UpdateDiamonds afterwards to renew the display.
 */
#include "fight/menu/fight_menu.h"

#include "ads/requests.h"
#include "fight/level/balances.h"
#include "fight/level/controller.h"
#include "fight/sound/sound_manager.h"
#include "platform/core/app.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "progress/coins.h"
#include "shell/links/links.h"

COMPONENT(MainMenu, Component) {
    FIELDS(CurrentPanel, PrePanel, MMPanel, MSPanel, PSPanel, LSPanel, ExitPanel, SetPanel, StorePanel, LoadingPanel);
    FIELDS(DailyRewardPanel, Daily2xRewardPanel, FightModeLoading, Coins, Diamonds, InitialCoins, InitialDiamonds);
    FIELDS(RewardedCoins, RewardedDiamonds);
    OPERATIONS(PanelOn, UpdateCoins, UpdateDiamonds, PlayBtn, FightModeSelect, Setting, DailyReward, StoreOn, Exit);
    OPERATIONS(SettingSave, DailyRewardOff, StoreOff, ExitNo, ExitYes, MoreGames, RateUs, PrivacyPolicy, ClickSound);
    OPERATIONS(OnClick_Get_Coins_Rewarded, OnClick_Get_Diamonds_Rewarded, Chk_Coins, Chk_Diamonds, TradeDiamonds);
}

void MainMenu::onCreate() {
    Instance = this;
    // The music is picked by CurrentPanel in onEnable, so it should not still be None by then.
    if (CurrentPanel == PanelType::None) CurrentPanel = PanelType::MainMenu;
}

void MainMenu::onEnable() {
    // The key ends in the chosen mode, so each mode has its own saved number.
    LevelSelected = settings::getInt(fmt::format("UnlockLevel{}", *ModeSelected));
    if (const Ref<SoundManagerVq> sounds = SoundManagerVq::Instance) {
        sounds->SetBgSound(CurrentPanel);
        sounds->WinFailSource->volume = 0;
    }
    device::keepAwake();
}

void MainMenu::onStart() {
    // A zero balance is taken as a purse not yet filled, so one that has run down to zero is
    // filled again at the next start.
    if (coins::balance() == 0) coins::set(InitialCoins);
    if (diamonds::balance() == 0) diamonds::set(InitialDiamonds);
    UpdateCoins();
    UpdateDiamonds();
    CurrentPanel = PanelType::MainMenu;
    PanelOn();
}

void MainMenu::UpdateCoins() { fight::showNumber(Coins, coins::balance()); }

void MainMenu::UpdateDiamonds() { fight::showNumber(Diamonds, diamonds::balance()); }

void MainMenu::PanelOn() {
    const List<Ref<Object>> all{MMPanel, MSPanel, PSPanel, LSPanel, ExitPanel, SetPanel, StorePanel, DailyRewardPanel};
    // Relies on the order of PanelType: a value below Exit is remembered as the panel that lies
    // under the overlays, so a new overlay has to come at Exit or after it.
    if (CurrentPanel < PanelType::Exit) underOverlays_ = CurrentPanel;
    switch (CurrentPanel) {
        case PanelType::None:
        case PanelType::MainMenu:
            return showAlone(MMPanel, all);
        case PanelType::ModeSelection:
            return showAlone(MSPanel, all);
        case PanelType::PlayerSelection:
            return showAlone(PSPanel, all);
        case PanelType::LevelSelection:
            return showAlone(LSPanel, all);
        case PanelType::Loading:
            // LoadingPanel is not in the list, so the listed panels are all hidden behind it.
            return showAlone(LoadingPanel, all);
        case PanelType::Exit:
            // From here on just other overlays are hidden, and the full panel beneath stays in
            // view. Settings leave the store showing, and the daily reward hides nothing.
            return showAlone(ExitPanel, {SetPanel, StorePanel, DailyRewardPanel});
        case PanelType::Setting:
            return showAlone(SetPanel, {ExitPanel, DailyRewardPanel});
        case PanelType::Store:
            return showAlone(StorePanel, {ExitPanel, SetPanel, DailyRewardPanel});
        case PanelType::DailyReward:
            return show(DailyRewardPanel);
    }
}

void MainMenu::showAlone(const Ref<Object>& panel, const List<Ref<Object>>& others) {
    show(panel);
    for (const Ref<Object>& other : others) {
        // Skipping the panel itself lets the full-panel cases share one list that also contains
        // it.
        if (other != panel) hide(other);
    }
}

void MainMenu::PlayBtn() {
    CurrentPanel = PanelType::ModeSelection;
    PanelOn();
    fight::click(&SoundManagerVq::PlayS);
}

void MainMenu::FightModeSelect() { FightMode_GameManager::CurrentPlayer = PlayerType::Hulk; }

void MainMenu::openOverlay(PanelType overlay) {
    // Keeps the panel that was current, which may itself be an overlay, for closeOverlay to return
    // to.
    PrePanel = std::exchange(CurrentPanel, overlay);
    PanelOn();
    ClickSound();
}

void MainMenu::closeOverlay() {
    // PrePanel holds a single step back. Open the store from the main menu and then the settings:
    // PrePanel is Store, and the first close returns there. Now PrePanel and CurrentPanel are both
    // Store, so the second close takes underOverlays_, the main menu, instead of staying put.
    CurrentPanel = PrePanel == CurrentPanel ? underOverlays_ : PrePanel;
    PanelOn();
}

void MainMenu::SettingSave() {
    closeOverlay();
    fight::click(&SoundManagerVq::Close);
}

void MainMenu::ExitNo() {
    closeOverlay();
    ClickSound();
}

void MainMenu::ExitYes() {
    app::quit();
    ClickSound();
}

void MainMenu::MoreGames() {
    links::openDeveloperPage();
    ClickSound();
}

void MainMenu::RateUs() {
    links::openStorePage();
    ClickSound();
}

void MainMenu::PrivacyPolicy() {
    links::openPrivacyPolicy();
    ClickSound();
}

void MainMenu::ClickSound() { fight::click(); }

void MainMenu::OnClick_Get_Coins_Rewarded(int amount) {
    // The callback takes no argument, so the amount waits in this field until Chk_Coins pays it
    // out. A later call with another amount overwrites it.
    RewardedCoins = amount;
    ads::offer(*this, Daily2xRewardPanel, [this] { Chk_Coins(); });
    ClickSound();
}

void MainMenu::OnClick_Get_Diamonds_Rewarded(int amount) {
    RewardedDiamonds = amount;
    ads::offer(*this, Daily2xRewardPanel, [this] { Chk_Diamonds(); });
}

void MainMenu::Chk_Coins() {
    hide(Daily2xRewardPanel);
    ads::announce(ads::kCoinsGranted);
    coins::add(RewardedCoins);
    UpdateCoins();
}

void MainMenu::Chk_Diamonds() {
    diamonds::add(RewardedDiamonds);
    UpdateDiamonds();
}

void MainMenu::TradeDiamonds(int amount) {
    ClickSound();
    // Refuses before any balance changes. A negative amount would otherwise turn the trade round,
    // adding diamonds and taking coins.
    if (amount <= 0 || diamonds::balance() < amount) return;
    diamonds::add(-amount);
    // Trading 5 diamonds takes 5 and adds 5 times kCoinsPerDiamond coins.
    coins::add(amount * kCoinsPerDiamond);
    UpdateCoins();
    UpdateDiamonds();
    // The controller is told about the new balances too, but the trade does not depend on there
    // being one.
    if (const Ref<FightMode_GameManager> controller = FightMode_GameManager::instance) {
        controller->UpdateCoins();
        controller->UpdateDiamonds();
    }
}

COMPONENT(Store, Component) {
    FIELDS(CoinsPanel, DiamondPanel, CoinsHover, DiamondHover);
    OPERATIONS(SetPanel);
}

// One flag sets both tabs, so exactly one is open after the call: true opens coins, false
// diamonds.
void Store::SetPanel(bool coinsTab) {
    setShown(CoinsHover, coinsTab);
    setShown(CoinsPanel, coinsTab);
    setShown(DiamondHover, !coinsTab);
    setShown(DiamondPanel, !coinsTab);
}
