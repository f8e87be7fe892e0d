#pragma once

#include "fight/menu/panel_type.h"
#include "platform/ui/text.h"

/// The fight game's own menu: its panels, both balances, and the rewarded coin and diamond offers.
class MainMenu : public Component {
public:
    static inline Ref<MainMenu> Instance;
    static inline ClassWide<int> ModeSelected;
    static inline ClassWide<int> LevelSelected;  ///< Raises the payouts of a won level.
    // Nothing reads these three.
    static inline ClassWide<int> PlayerSelected;
    static inline ClassWide<int> selectedGameMode;
    static inline ClassWide<int> selectedLevel;

    PanelType CurrentPanel = PanelType::None;
    PanelType PrePanel = PanelType::None;  ///< Where closing an overlay returns to.
    Ref<Object> MMPanel;
    Ref<Object> MSPanel;
    Ref<Object> PSPanel;
    Ref<Object> LSPanel;
    Ref<Object> ExitPanel;
    Ref<Object> SetPanel;
    Ref<Object> StorePanel;
    Ref<Object> LoadingPanel;
    Ref<Object> DailyRewardPanel;
    Ref<Object> Daily2xRewardPanel;  ///< The waiting cover.
    Ref<Object> FightModeLoading;    ///< Has no effect.
    List<Ref<ui::Text>> Coins;
    List<Ref<ui::Text>> Diamonds;
    int InitialCoins = 0;  ///< Put in place of an empty balance.
    int InitialDiamonds = 0;
    int RewardedCoins = 0;  ///< Of the pending offer.
    int RewardedDiamonds = 0;

    void PanelOn();
    void UpdateCoins();
    void UpdateDiamonds();

    void PlayBtn();
    void FightModeSelect();
    void Setting() { openOverlay(PanelType::Setting); }
    void DailyReward() { openOverlay(PanelType::DailyReward); }
    void StoreOn() { openOverlay(PanelType::Store); }
    void Exit() { openOverlay(PanelType::Exit); }
    void SettingSave();
    void DailyRewardOff() { ExitNo(); }
    void StoreOff() { ExitNo(); }
    void ExitNo();
    void ExitYes();
    void MoreGames();
    void RateUs();
    void PrivacyPolicy();
    void ClickSound();

    void OnClick_Get_Coins_Rewarded(int amount);
    void OnClick_Get_Diamonds_Rewarded(int amount);
    void Chk_Coins();
    void Chk_Diamonds();
    /// Turns that many diamonds into coins, when there are enough. Nothing else spends diamonds.
    void TradeDiamonds(int amount);
    static constexpr int kCoinsPerDiamond = 50;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void openOverlay(PanelType overlay);
    void closeOverlay();
    void showAlone(const Ref<Object>& panel, const List<Ref<Object>>& others);

    PanelType underOverlays_ = PanelType::MainMenu;  ///< The last panel that was no overlay.

    DESCRIBED(MainMenu);
};

/// A store with a coin tab and a diamond tab.
class Store : public Component {
public:
    Ref<Object> CoinsPanel;
    Ref<Object> DiamondPanel;
    Ref<Object> CoinsHover;
    Ref<Object> DiamondHover;

    void SetPanel(bool coinsTab);

private:
    void onEnable() override { SetPanel(true); }

    DESCRIBED(Store);
};
