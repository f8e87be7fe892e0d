#pragma once

#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// One power in the shop's tree.
class PowerBtnHandler : public Component {
public:
    bool ComingSoon = false;  ///< Announced, but not for sale.
    Ref<ui::Button> Btn;
    bool Locked = false;                       ///< Not owned.
    bool Ready = false;                        ///< All that it needs is owned.
    bool Unlocked = false;                     ///< Has no effect.
    List<Ref<PowerBtnHandler>> BtnsBackCheck;  ///< The powers that it needs.
    List<Ref<Object>> LinesShow;               ///< The lines that lead to it.

    bool ReadyCheck();
    void LinesOn();

    DESCRIBED(PowerBtnHandler);
};

/// One hero's power shop. Its lists are by power number, and a power comes after those that it needs.
class PowersHandling_Fighting : public Component {
public:
    std::string PowerPref;  ///< The prefix of the powers' keys.
    List<Ref<PowerBtnHandler>> PowerBtns;
    List<Ref<Object>> Highlighter;
    List<Ref<ui::Image>> PowerIcons;
    List<Ref<Object>> UnlockCelebration;
    List<Ref<Object>> BeReadyIcons;  ///< Shown on a power that can be bought now.
    List<Shared<render::Picture>> Videos;
    List<std::string> PowerNames;
    List<bool> TapHold;  ///< True for a power that is held.
    List<int> PowersPriceInCoins;

    Color LockedC;
    Color UnLockedC;
    Color ReadyC;
    Shared<render::Texture> LockedPower;
    Shared<render::Texture> ReadyPower;
    Shared<render::Texture> UnlockedPower;

    Ref<Object> PowersPanel;
    Ref<Object> AbilityPanel;  ///< The details of the selected power.
    Ref<ui::Text> AbilitiesTxt;
    Ref<ui::Text> PowerNameTxt;
    Ref<ui::Text> tapHoldText;
    Ref<ui::Text> PriceShow;
    Ref<ui::Text> Description;
    Ref<ui::Image> IconOnAbility;
    Ref<ui::Button> BuyBtn;
    Ref<ui::Button> ZoomInBtn;
    Ref<ui::Button> ZoomOutBtn;
    Ref<ui::Button> CrossBtn;
    Ref<Object> VideoScreen;
    Ref<Object> NoVideoPanel;
    Ref<render::PreviewPlayer> VPlayer;
    Ref<Object> ZoomPanel;
    Ref<Object> ShopPanel;  ///< Opens when the coins are short.

    int CurrentPower = 0;
    int TotalUnlockPowers = 0;

    void OnPowerClick(int index);
    void OnBuyClick();
    void BuyDone() { OnPowerClick(CurrentPower); }
    void ZoomIn();
    void ZoomOut();
    void ZoomPanelOff();
    /// Adds coins.
    void CoinsTake(int amount);
    void RemoveCoins(int amount) { CoinsTake(-amount); }
    /// Names the buttons and fills four of the lists from their children.
    void SetBtns();

private:
    void onEnable() override;
    bool owns(int power) const;
    void refreshButton(int power);
    void describeSelected();
    void showSelected();

    DESCRIBED(PowersHandling_Fighting);
};

/// Shows, in a fight, the buttons of the powers that are owned.
class PowersEnabler : public Component {
public:
    std::string PowerPref;
    List<Ref<Object>> PowerBtns;
    bool UnlockForTest = false;  ///< Has no effect.

private:
    void onEnable() override;

    DESCRIBED(PowersEnabler);
};
