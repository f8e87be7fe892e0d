#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"

/// Pick a card: one is free, and the others open for an advert each. The lists are by card.
class RewardPuzzle : public Component {
public:
    List<Ref<ui::Button>> RewardBtns;
    List<Ref<ui::Button>> FreeClickBtns;
    List<Ref<Object>> ClaimedBtns;
    List<Ref<ui::Text>> ShowCoinsRewarded;
    List<int> ScoreArray;   ///< The prizes, the smaller first.
    int MaxPointValue = 0;  ///< How many of them can be drawn.
    Ref<ui::Text> BestPrizeValue;
    int bestPrize = 0;
    int CoinValue = 0;  ///< The prize being paid.
    int BtnNumber = 0;  ///< Its card.
    bool GiveReward = false;
    Ref<Object> RewardPanel;  ///< The waiting cover.
    Ref<Object> NoInternetPanel;
    Ref<ui::Button> ExitBtn;
    Ref<ui::Text> Rewardtxt;  ///< The balance.

    void ShowVideo(int prize, int card);
    void FreeCoins(int prize, int card);
    void BtnClicksound();
    void Chk_Coins();

private:
    void onEnable() override;
    void arm(int prize, int card);
    Routine showBalanceSoon();

    DESCRIBED(RewardPuzzle);
};
