#pragma once

#include "platform/ui/text.h"

/// Doubles the level's coins, or both balances, for an advert. Its button runs `Get_Coins`, which arms the grant, and
/// `Btn_2x_Coin`, which shows the advert.
class DoubleReward : public Component {
public:
    bool GP_CT = false;  ///< Hands out diamonds at each showing, and fills the next two texts.
    Ref<ui::Text> Reward_Coin;
    Ref<ui::Text> Reward_Diamond;
    bool LevelRewardDouble = false;  ///< Double the level's coins instead of the balances.
    Ref<Object> Reward;              ///< The waiting cover.
    Ref<Object> NoInternetPanel;
    Ref<ui::Text> Rewardtxt;
    Ref<ui::Text> RewardTextDiamond;
    bool GpCt_Music = false;  ///< Hide `_Gp_Music` while it is shown.
    Ref<Object> _Gp_Music;

    int CoinValue = 0;
    int DiamondsValue = 0;
    int coins = 0;
    int diamonds = 0;
    int GenericCoins_Value = 0;
    bool GiveReward = false;  ///< A grant is armed.

    // These have no effect.
    bool isMainMenu = false;
    bool isGamePanel = false;
    Ref<Object> _Gp_2x_Coins;

    void Btn_2x_Coin();
    void Get_Coins();
    /// Arms the grant of a fixed amount.
    void GenericCoins(int amount);
    void BtnClick();

    void Chk_Coins();
    /// Pays the fixed amount.
    void GrantGenericCoins();
    /// Doubles both balances, armed or not.
    void Chk_Coins_U();

private:
    void onEnable() override;
    void onDisable() override;
    Routine showAmountsSoon();
    void showBalances() const;
    void doubleBalances();

    DESCRIBED(DoubleReward);
};
